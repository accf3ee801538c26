#pragma once
// What an assistive tool changes in a control: Qt's own accessibility sets a value, a text or a
// check mark in any widget, also a disabled one or one in a window that a modal window blocks,
// where the control's handler then does not run (modality.h) and window and control disagree.
// The program's accessibility factory hands out Qt's own interface of each widget wrapped: it
// reads as before, and refuses every change (a value, a text, a selection or cursor, an action)
// while the widget takes no input: disabled, or in a window that takes no press.

namespace platform {

// Installs the factory; the application object does, before any window exists.
void guardAccessibleChanges();

} // namespace platform
