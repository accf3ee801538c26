#include "adresse.h"

TAdresse Adresse;
