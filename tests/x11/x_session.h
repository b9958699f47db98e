// A private X server for one test: Xvfb on a free display with a window manager,
// and a client connection of our own that types and clicks through the X test
// extension and reads what the server really shows (window frames, the work area).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <sys/types.h>

using Display = struct _XDisplay;

class XSession {
public:
    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // Starts Xvfb with one screen of this size and the window manager; false with
    // the reason in error() when either does not come up.
    bool start(QSize screen);
    // Ends the window manager and the server; every client of the server must be
    // gone first, or it loses its connection.
    void stop();

    QString displayName() const { return QStringLiteral(":%1").arg(display_); }
    const QString& error() const { return error_; }

    // Keys by keysym, as a keyboard sends them: each is its own press or release.
    // A keysym on the shifted level of its key does not press Shift by itself.
    void keyDown(unsigned long keysym);
    void keyUp(unsigned long keysym);
    // Whether the keysym is on the shifted level of its key.
    bool needsShift(unsigned long keysym);
    // The server repeats a held key after delayMs, every intervalMs, as a desktop's
    // keyboard settings make it; false when it cannot be set.
    bool setAutoRepeat(int delayMs, int intervalMs);

    // Asks the window manager to activate a window, as a pager does for the user.
    void activate(unsigned long window);

    void moveMouse(QPoint at);
    void mouseButton(bool down);

    // The top-level frame the window manager put around a client window, in root
    // coordinates, border included; the window itself where it has no frame.
    QRect frameOf(unsigned long window);
    // The area the window manager leaves to windows; the screen where it says none.
    QRect workArea();
    QRect screenRect();

    // Waits until the server has handled every request of ours.
    void sync();

private:
    bool startServer(QSize screen);
    bool startWindowManager();
    unsigned keycodeOf(unsigned long keysym);

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    int display_ = -1;
    Display* connection_ = nullptr;
    QString error_;
};
