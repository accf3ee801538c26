#pragma once
// A row of choices (the radio buttons of one group) is one stop of the Tab chain, which Qt
// keeps at the button that had the focus last; the arrows move inside the row. Where that
// button is disabled, the row would have no stop left although other choices are enabled.
class QAbstractButton;

namespace platform {

// Called when `member` of a row was enabled or disabled: where no enabled button of its row
// keeps a Tab stop, the stop goes to the checked button where that is enabled, else to the
// first enabled one. A row without an enabled button keeps its stop where it is.
void keepRowReachable(QAbstractButton* member);

} // namespace platform
