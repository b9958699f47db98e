/*
 * Runs Xvfb and openbox as child processes and drives them over one Xlib connection. Starting goes
 * in a fixed order: the server reports its display number through a pipe, the connection is opened
 * on that display, and only then is the window manager spawned and watched through a root window
 * property. Input is faked with XTEST and followed by a sync, so the server has handled it when
 * the call returns, though the application may not have. Frames and the work area are read back
 * from the server. Stopping undoes the start in reverse.
 */
#include "x_session.h"

// Qt before Xlib, whose macros (Bool, Status) break Qt's headers.
#include <QElapsedTimer>
#include <QThread>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The server and the window manager each get this limit, so a start can take about twice as long
// before it fails.
constexpr int kStartMs = 10000;

// Runs a program with its output silenced; it dies with the test process, so a
// crashed test leaves no server behind.
pid_t spawn(const std::vector<std::string>& args, int keepFd = -1, const char* display = nullptr)
{
    const pid_t pid = fork();
    // The parent leaves here with the child's pid, or with -1 when fork failed, which end()
    // ignores.
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // The child must not hold copies of the test's descriptors, such as its X connection. Only
    // keepFd stays open, for the pipe on which Xvfb reports.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd)
            close(fd);
    if (display)
        setenv("DISPLAY", display, 1);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp failed. _exit skips the exit handlers and buffered output copied
    // from the test process.
    _exit(127);
}

void end(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    QElapsedTimer timer;
    timer.start();
    // Zero means still running. Any other result ends the loop, with the child reaped or already
    // gone; after 3 seconds SIGKILL forces it. Setting pid to -1 then makes a second call do
    // nothing.
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (timer.elapsed() > 3000) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        QThread::msleep(5);
    }
    pid = -1;
}

// Up to count values of a root window property; none where it is missing.
std::vector<long> rootProperty(Display* connection, const char* name, Atom type, long count)
{
    Atom actual = None;
    int format = 0;
    unsigned long got = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(connection, DefaultRootWindow(connection), XInternAtom(connection, name, False), 0,
                       count, False, type, &actual, &format, &got, &after, &data);
    std::vector<long> values;
    // Xlib hands out format 32 values as longs, even where a long has 64 bits, so the data must be
    // read as long and not as a 32-bit type.
    if (data && format == 32)
        values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + got);
    if (data)
        XFree(data);
    return values;
}

// A true result also reaps the child, so its pid must not be used again; startWindowManager()
// resets it to -1 for that reason.
bool exited(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }

}  // namespace

XSession::~XSession() { stop(); }

bool XSession::start(QSize screen) { return startServer(screen) && startWindowManager(); }

bool XSession::startServer(QSize screen)
{
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = QStringLiteral("no pipe for Xvfb");
        return false;
    }
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    // -displayfd: the server picks a free display and writes its number to us.
    server_ = spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp", "-noreset"},
        fds[1]);
    // With our copy of the write end closed, read() reports end of file as soon as Xvfb dies,
    // instead of the loop waiting out its limit.
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    QElapsedTimer timer;
    timer.start();
    // The number may come in pieces, so only the newline completes it: "9" followed by "9\n" is
    // display 99, not 9.
    while (number.find('\n') == std::string::npos && timer.elapsed() < kStartMs) {
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[32];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        error_ = QStringLiteral("Xvfb did not start (is it installed?)");
        return false;
    }
    display_ = std::stoi(number);
    connection_ = XOpenDisplay(displayName().toLatin1().constData());
    if (connection_ == nullptr) {
        error_ = QStringLiteral("no connection to Xvfb on ") + displayName();
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection_, &event, &error, &major, &minor)) {
        error_ = QStringLiteral("Xvfb has no XTEST extension");
        return false;
    }
    return true;
}

bool XSession::startWindowManager()
{
    windowManager_ = spawn({"openbox", "--sm-disable"}, -1, displayName().toLatin1().constData());
    // Ready once it names itself on the root window, as every EWMH manager does.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kStartMs) {
        if (!rootProperty(connection_, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1).empty())
            return true;
        if (exited(windowManager_)) {
            windowManager_ = -1;
            break;
        }
        QThread::msleep(20);
    }
    error_ = QStringLiteral("the window manager (openbox) did not start");
    return false;
}

void XSession::stop()
{
    // The connection closes before the server ends, because Xlib by default exits the whole
    // process when it finds its connection lost.
    end(windowManager_);
    if (connection_) {
        XCloseDisplay(connection_);
        connection_ = nullptr;
    }
    end(server_);
}

unsigned XSession::keycodeOf(unsigned long keysym) { return XKeysymToKeycode(connection_, keysym); }

bool XSession::needsShift(unsigned long keysym)
{
    const KeyCode code = static_cast<KeyCode>(keycodeOf(keysym));
    // Level 0 is the plain key, level 1 the shifted one. On a US layout percent shares the key of
    // 5: level 0 gives 5, level 1 percent, so the answer is true; for 5 itself it is false.
    return XkbKeycodeToKeysym(connection_, code, 0, 0) != keysym &&
           XkbKeycodeToKeysym(connection_, code, 0, 1) == keysym;
}

bool XSession::setAutoRepeat(int delayMs, int intervalMs)
{
    XAutoRepeatOn(connection_);
    const bool set = XkbSetAutoRepeatRate(connection_, XkbUseCoreKbd, static_cast<unsigned>(delayMs),
                                          static_cast<unsigned>(intervalMs));
    sync();
    return set;
}

void XSession::keyDown(unsigned long keysym)
{
    XTestFakeKeyEvent(connection_, keycodeOf(keysym), True, CurrentTime);
    sync();
}

void XSession::keyUp(unsigned long keysym)
{
    XTestFakeKeyEvent(connection_, keycodeOf(keysym), False, CurrentTime);
    sync();
}

void XSession::activate(unsigned long window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: the user's own request
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root window with these masks, the event reaches the client that manages windows;
    // the window to activate is named only inside the event.
    XSendEvent(connection_, DefaultRootWindow(connection_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    sync();
}

void XSession::moveMouse(QPoint at)
{
    XTestFakeMotionEvent(connection_, DefaultScreen(connection_), at.x(), at.y(), CurrentTime);
    sync();
}

void XSession::mouseButton(bool down)
{
    XTestFakeButtonEvent(connection_, 1, down ? True : False, CurrentTime);
    sync();
}

QRect XSession::frameOf(unsigned long window)
{
    // The frame is the ancestor just below the root.
    const Window root = DefaultRootWindow(connection_);
    Window top = window;
    // Climbs from the client window through its parents until the next one up is the root. A
    // window directly below the root stops in the first round and is its own frame.
    for (;;) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(connection_, top, &rootReturn, &parent, &children, &count))
            return {};
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        top = parent;
    }
    XWindowAttributes a;
    if (!XGetWindowAttributes(connection_, top, &a))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    // A window's origin lies inside its border, so the outer corner is at minus the border width.
    // With a border of 1, a width of 1024 becomes 1026.
    XTranslateCoordinates(connection_, top, root, -a.border_width, -a.border_width, &x, &y, &child);
    return {x, y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

QRect XSession::screenRect()
{
    return {0, 0, DisplayWidth(connection_, DefaultScreen(connection_)),
            DisplayHeight(connection_, DefaultScreen(connection_))};
}

QRect XSession::workArea()
{
    // The first desktop's: the window lives there.
    const std::vector<long> v = rootProperty(connection_, "_NET_WORKAREA", XA_CARDINAL, 4);
    if (v.size() < 4)
        return screenRect();
    return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
}

// False keeps the events already queued on the connection instead of discarding them.
void XSession::sync() { XSync(connection_, False); }
