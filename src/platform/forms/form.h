#pragma once
// The base of every window but the main window: created hidden, shown modally through
// the window service (so tests never block) or without modality, and hidden on close.
// Unlike a plain dialog, it does not close on Escape.
#include <QDialog>

class QPushButton;

class TForm : public QDialog {
    Q_OBJECT
public:
    // `instanceName` is the global instance's name; tests find the window by it.
    TForm(const QString& instanceName, const QString& caption, QWidget* parent = nullptr);

    // A window beside its owner (below) is a dialog above the owner while it is modal.
    int ShowModal();
    void Show();
    void Close();

    // A window made at start-up makes the controls it needs only once shown or filled
    // (buildControls) at the first call of this or its first showing, so that the windows
    // of the creation order cost little at start-up. Whatever touches them calls this first.
    void ensureBuilt();
    void setVisible(bool visible) override;

    // Centre on the screen, `offset` pixels below the middle.
    void placeCentred(int offset);
    // Fill the primary work area from its top left corner with the outer frame, title bar and
    // borders included, now and at the first showing; after that the organiser's placement
    // stands (frame_fit.h).
    void fitFrameToWorkArea();
    // A window that fills the work area beside its owner, the main window: shown without
    // modality it is a window of its own, which the window manager may cover with the main
    // window and minimises alone, rather than a dialog kept above the main window.
    void standBesideOwner() { besideOwner = true; }
    // Half the window's outer width, cut to a whole number: the bottom buttons stand around it.
    int halfOuterWidth() const;
    // Three buttons of equal width in a bottom bar, around half the window's outer width.
    void placeAroundMiddle(QWidget* first, QWidget* second, QWidget* third);
    // One of those buttons: 75 by 25 pixels, named `name`.
    static QPushButton* barButton(QWidget* parent, const char* name, const QString& text);

protected:
    // Makes the controls that wait for ensureBuilt(); called once.
    virtual void buildControls() {}
    // Escape closes no window of the program: windows close by their buttons and close box.
    void keyPressEvent(QKeyEvent* event) override;
    // A window busy with work that hands the event loop over (a copy loop) takes no close, from
    // its close box or a task bar, until that work is done, as it takes no press.
    void closeEvent(QCloseEvent* event) override;

private:
    // Dialog or window of its own, for a window beside its owner.
    void setWindowKind(Qt::WindowType kind);

    bool built = false;
    bool besideOwner = false;
};

// Gives a label its edit as buddy, so that a screen reader names the edit by the label.
class QLabel;
void nameByLabel(QLabel* label, QWidget* edit);
