// The grid component grows here.
