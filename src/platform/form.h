#pragma once
// The base of every window but the main window: created hidden, shown modally through
// the window service (so tests never block) or without modality, and hidden on close.
#include <QDialog>

class TForm : public QDialog {
    Q_OBJECT
public:
    // `instanceName` is the global instance's name; tests find the window by it.
    TForm(const QString& instanceName, const QString& caption, QWidget* parent = nullptr);

    int ShowModal();
    void Show();
    void Close();

    // Centre on the screen, `offset` pixels below the middle.
    void placeCentred(int offset);
    // Fill the screen's work area from its top left corner.
    void fillWorkArea();
    // Three buttons of equal width in a bottom bar, around half the window's outer width.
    void placeAroundMiddle(QWidget* first, QWidget* second, QWidget* third);
};

// Gives a label its edit as buddy, so that a screen reader names the edit by the label.
class QLabel;
void nameByLabel(QLabel* label, QWidget* edit);
