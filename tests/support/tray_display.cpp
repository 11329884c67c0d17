/*
 * Starts a virtual X server and, on request, a tray host as child processes, then inspects and
 * drives the windows there. The constructor goes step by step: start the server, read its display
 * number, connect, start the tray; a step that fails leaves its reason in failure_ and the later
 * ones are skipped. The window queries walk the live window tree on each call, so their answers
 * can change from one call to the next, and without a connection they give an empty or zero
 * result. Input goes through a separate xdotool process rather than this connection.
 */
#include "support/tray_display.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <functional>

// After the Qt headers: Xlib's macros (None, Bool, Status) would break them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Windows come and go while a test looks at the tree; a vanished one is no reason to end the test program,
// which is what Xlib's own handler does.
int IgnoreError(Display*, XErrorEvent*) {
    // Xlib ignores this value. The request that failed reports it through its own zero result,
    // which the helpers below check.
    return 0;
}

// Gives the instance part of WM_CLASS, not the class part; empty when the window has no such
// property or is gone. Xlib allocates both strings, so both are freed although one is used.
QString ClassName(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return {};
    const QString name = QString::fromLocal8Bit(hint.res_name);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

// IsViewable also needs every ancestor to be mapped: a mapped window inside a hidden parent does
// not count.
bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// A snapshot of the direct children, lowest in the stacking order first; empty for a window that
// has vanished.
std::vector<Window> Children(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
        list.assign(children, children + count);
        XFree(children);
    }
    return list;
}

// An empty `display` leaves the child with the inherited environment, as the X server needs no
// display of its own. `failure` is written only when the result is false.
bool StartChild(QProcess& process, const QString& program, const QStringList& arguments,
                const QString& display, QString& failure) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        failure = program + QStringLiteral(" is not installed (scripts/setup.sh installs it)");
        return false;
    }
    // Runs in the child before the program is loaded, so the kernel ends it even if the test
    // program crashes and no destructor runs.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(env);
    }
    process.start(path, arguments);
    if (!process.waitForStarted(10000)) {
        failure = program + QStringLiteral(" did not start");
        return false;
    }
    return true;
}

// A process that never started is NotRunning, so this can be called however far the constructor
// came.
void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

struct TrayDisplay::Connection {
    Display* display = nullptr;
    ~Connection() {
        if (display)
            XCloseDisplay(display);
    }
};

TrayDisplay::TrayDisplay(bool withTray) : connection_(std::make_unique<Connection>()) {
    // The handler belongs to the whole process, not to one display, and stays set after this
    // object is gone.
    XSetErrorHandler(IgnoreError);
    // -displayfd: the server takes the first free display number and writes it to its output.
    if (!StartChild(server_, QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")},
                    {}, failure_))
        return;
    // The server writes the number once it accepts connections, so this wait also covers its
    // start-up.
    if (!server_.waitForReadyRead(10000)) {
        failure_ = QStringLiteral("Xvfb gave no display number");
        return;
    }
    // Output "99" and a line break become ":99".
    name_ = u':' + QString::fromLatin1(server_.readLine()).trimmed();
    connection_->display = XOpenDisplay(name_.toLocal8Bit().constData());
    if (!connection_->display) {
        failure_ = QStringLiteral("cannot connect to Xvfb on ") + name_;
        return;
    }
    if (withTray)
        StartTray();
}

bool TrayDisplay::StartTray() {
    if (!StartChild(tray_, QStringLiteral("trayer"),
                    {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                     QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                     QStringLiteral("--height"), QStringLiteral("24")},
                    name_, failure_))
        return false;
    // A started process is not yet a tray: icons can dock only once it owns the selection, so that
    // is polled for up to 10 seconds.
    const QDeadlineTimer deadline(10000);
    while (!TrayOwned() && !deadline.hasExpired())
        QThread::msleep(20);
    if (!TrayOwned())
        failure_ = QStringLiteral("trayer took no system tray selection");
    return failure_.isEmpty();
}

// The connection must close while the server still runs, since Xlib ends the whole process when it
// finds its server gone.
TrayDisplay::~TrayDisplay() {
    Stop(tray_);
    connection_.reset();
    Stop(server_);
}

// A tray host announces itself by owning a selection named after the screen, _NET_SYSTEM_TRAY_S0
// for screen 0. Owner 0 means there is none.
bool TrayDisplay::TrayOwned() const {
    Display* display = connection_->display;
    if (!display)
        return false;
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.constData(), False)) != 0;
}

unsigned long TrayDisplay::DockedWindow(const QString& program) const {
    Display* display = connection_->display;
    if (!display)
        return 0;
    // Docked: a window of the program inside a top-level window of another one, the tray host's.
    const std::function<Window(Window)> find = [&](Window window) -> Window {
        // Depth first, each child tested before its own descendants, so the outermost visible
        // match wins.
        for (Window child : Children(display, window)) {
            if (ClassName(display, child) == program && Viewable(display, child))
                return child;
            if (const Window found = find(child))
                return found;
        }
        return 0;
    };
    for (Window top : Children(display, DefaultRootWindow(display))) {
        // The program's own top-level windows are skipped with all they contain, or a window
        // inside its main window would pass for a docked icon.
        if (ClassName(display, top) == program)
            continue;
        if (const Window found = find(top))
            return found;
    }
    return 0;
}

// Each entry is "id|title" with the id in decimal, such as "4194311|Notes"; the title may be
// empty. Only direct children of the root are looked at, which is enough as no window manager is
// started here to put them into frames.
QStringList TrayDisplay::ShownWindows(const QString& program) const {
    Display* display = connection_->display;
    QStringList shown;
    if (!display)
        return shown;
    for (Window top : Children(display, DefaultRootWindow(display))) {
        if (ClassName(display, top) != program || !Viewable(display, top))
            continue;
        char* title = nullptr;
        QString text;
        if (XFetchName(display, top, &title) && title) {
            text = QString::fromLocal8Bit(title);
            XFree(title);
        }
        shown << QString::number(top) + u'|' + text;
    }
    return shown;
}

QString TrayDisplay::Centre(unsigned long window) const {
    Display* display = connection_->display;
    XWindowAttributes attributes{};
    if (!display || !XGetWindowAttributes(display, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which for a docked icon is not the
    // screen. A 24 x 24 window whose corner is at 1000,0 on the screen gives "1012 12".
    XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2,
                          attributes.height / 2, &x, &y, &child);
    return QStringLiteral("%1 %2").arg(x).arg(y);
}

// Asks the program to close the window, as a window manager's close button does. The program
// decides what follows, and this returns without waiting for it.
void TrayDisplay::Close(unsigned long window) const {
    Display* display = connection_->display;
    if (!display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Xlib buffers requests, and nothing here waits for a reply that would send them off.
    XFlush(display);
}

bool TrayDisplay::XDoTool(const QStringList& arguments) const {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name_);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), arguments);
    // Also false when xdotool could not be started.
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    // The exit code means something only after a normal exit, so that is checked first.
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}
