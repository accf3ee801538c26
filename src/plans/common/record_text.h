#pragma once
// The text a standings cell gives a saved result record.
#include <QString>

class FilterGridCore;

// A cell outside the table, or one the grid's row moves left a lone blank in, is empty.
QString recordText(const FilterGridCore& grid, int c, int r);
