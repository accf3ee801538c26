#pragma once
// A window whose outer frame, title bar and borders included, fills the screen's work area
// from its top left corner. The frame is known only once the window manager has framed the
// window, and a maximised window has another frame than a normal one, which the window
// manager reports in an order of its own, sometimes late. So the window is fitted again
// whenever it comes back from maximised (to the work area of that moment), when it is shown
// on a work area that changed since its fit (a task bar came or went) and when its frame
// changes, and for half a second after each of these it checks that the frame stands where
// it was asked to. A maximised window keeps what the user chose, and a window the user moved or
// resized by hand stays where the user put it.
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

class FrameFit : public QObject {
    Q_OBJECT
public:
    // The window's fit, made at the first call; it belongs to the window.
    static FrameFit& of(QWidget* window);
    // Fits the frame to the work area of the moment.
    void fitToWorkArea();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameFit(QWidget* window);
    void fit();
    // Checks again a few times while the window manager's answer comes in.
    void watch();
    void check();
    bool normal() const;

    QWidget* window;
    QRect target;       // the work area the frame fills
    QMargins fittedFor; // the frame the last fit counted with
    QTimer settling;
    int checksLeft = 0;
};
