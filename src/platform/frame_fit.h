#pragma once
// A window whose outer frame, title bar and borders included, fills the screen's work area from
// its top left corner when it is opened: when it is made, and again at its first showing in the
// normal state, on the work area of that moment. After that the organiser's placement stands:
// the window is moved or resized only where its frame would leave the work area of the moment,
// and then only as far as needed, moved in first and shrunk only where it cannot fit (a restore
// to a frame beyond the work area, a task bar that now covers it). A frame inside the work area
// keeps its place and size through minimise, maximise and restore, hiding and showing again; a
// move by hand that keeps it inside is not undone. The frame is known only once the window
// manager has framed the window, and a maximised window has another frame than a normal one,
// which the window manager reports in an order of its own, sometimes late. So for half a second
// after each showing, each return from minimised or maximised and each new frame the window
// checks its frame again. A maximised or minimised window is left as it is.
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

// `frame` moved into `work` by the least distance, and shrunk where it is larger than `work`.
QRect keptInside(const QRect& frame, const QRect& work);

class FrameFit : public QObject {
    Q_OBJECT
public:
    // The window's fit, made at the first call; it belongs to the window.
    static FrameFit& of(QWidget* window);
    // Fills the work area of the moment with the frame, and again at the first showing in the
    // normal state.
    void fitToWorkArea();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameFit(QWidget* window);
    void fill();
    // Checks again a few times while the window manager's answer comes in.
    void watch();
    void check();
    void keepInside();
    bool normal() const;
    QRect frame() const;

    QWidget* window;
    bool opening = false;  // fills the work area until it has stood once shown and normal
    QRect target;          // the work area the frame fills while opening
    QMargins watchedFrame; // the frame around the inner area when the checks last began
    QRect lastSeen;        // the frame the previous check saw
    QTimer settling;
    int checksLeft = 0;
};
