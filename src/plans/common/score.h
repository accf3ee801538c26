#pragma once
// A score as the organiser types it into a cross-table cell: goals of the row's entrant,
// ":", goals of the column's entrant. Shared by the plan windows of every mode.
#include <QString>

#include <optional>

class FilterGridCore;

namespace score {

struct Entry {
    enum Kind {
        Clear, // the cell was emptied: both entrants' match cells are emptied
        Keep,  // not a score yet (or no colon): the standings stay as they are
        Write  // the two parts go into the entrants' match cells
    };
    Kind kind = Keep;
    QString left, right; // trimmed texts, either may be empty
};

// Reads a cell text. The right part is at most the two characters after the colon (the
// first two characters when there is none).
// A part that is no whole number throws EConvertError with that part's text.
Entry parse(const QString& text);

// Removes blanks and control characters at both ends.
QString trimmed(const QString& text);

// What a standings cell that holds no whole number does where a number is read: it throws
// EConvertError, or it counts as empty (only a loaded file holds one, and its loading said so).
enum class NonNumber { Throws, CountsNothing };

// The goals of row r in match columns first..last of a standings table: empty (or blank)
// cells count nothing, a cell that is no whole number as `nonNumber` says. Summed in 64
// bits: scores read from a file may pass the integer's range together.
qint64 rowSum(const FilterGridCore& standings, int r, int first, int last, NonNumber nonNumber = NonNumber::Throws);

// The whole number a trimmed cell text holds; an empty text, and one that is no whole number
// where `nonNumber` lets it count nothing, hold none.
std::optional<int> cellNumber(const QString& text, NonNumber nonNumber);

} // namespace score
