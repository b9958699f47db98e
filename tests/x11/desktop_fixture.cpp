#include "desktop_fixture.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "engine/global_variables.h"
#include "memfiles/ftypes.h"
#include "shell/gui_state.h"
#include "shell/key_input.h"
#include "shell/main_menu_bar.h"

// After Qt's headers, whose names Xlib's macros would break.
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {
constexpr int kKeyGapMs = 15;  // also keeps a release and the next press apart in time
constexpr int kArrivalMs = 10000;

// Counts the key events the application takes from the server, so that a test
// waits for each key to arrive rather than for a time that a busy machine exceeds.
class KeyEventCounter final : public QAbstractNativeEventFilter {
public:
    int seen = 0;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t") {
            const int kind = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
            if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE)
                ++seen;
        }
        return false;
    }
};
KeyEventCounter keyEvents;
}  // namespace

QString DesktopTest::userFolder() const
{
    return home.path() + QStringLiteral("/.local/share/OmbrixSoftware/Ombrix-Q7X Kestro/");
}

void DesktopTest::startApp(QSize screen, const QByteArray& settingsFile)
{
    // The application's parts live for the process, as in the program itself.
    static bool started = false;
    ASSERT_FALSE(started) << "each test needs a process of its own: run it by ctest or with --gtest_filter";
    started = true;

    ASSERT_TRUE(home.isValid());
    const QString root = home.path();
    for (const char* sub : {".local/share", ".config", ".cache", "runtime", "Documents"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/.cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (root + "/Documents").toUtf8());
    if (!settingsFile.isEmpty()) {
        QDir().mkpath(userFolder());
        QFile file(userFolder() + "Settings.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settingsFile);
    }

    ASSERT_TRUE(x.start(screen)) << x.error().toStdString();
    // Whatever the rest of the suite runs on, these tests run on the X server.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", x.displayName().toLatin1());

    static int argc = 1;
    static char name[] = "q7x_x11_tests";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<App>(argc, argv);
    // What a new process finds, through the resets the other GUI tests use; the GUI's
    // needs the application for its asset folders.
    Global_Variables::resetProcessState();
    GuiState::resetProcessState();
    Ftypes::_Initialize();
    app->installNativeEventFilter(&keyEvents);
    app->start();
    Global_Variables::objSound = &sound;
    Global_Variables::objSpeech = &speech;
    Global_Variables::objDialogs = &dialogs;
    ASSERT_TRUE(shell() && window());
    ASSERT_TRUE(waitForActive(window()));
    pump(200);
    ASSERT_EQ(QApplication::focusWidget(), window()->efKeyInput());
}

bool DesktopTest::waitForActive(QWidget* topLevel)
{
    // A window mapped while the window manager is still starting is left unfocused;
    // it is then activated as a pager or a click on it would.
    if (QTest::qWaitForWindowActive(topLevel, 2000))
        return true;
    x.activate(topLevel->winId());
    return QTest::qWaitForWindowActive(topLevel, kArrivalMs);
}

void DesktopTest::TearDown()
{
    if (app) {
        if (window() && window()->isVisible())
            window()->close();
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        pump(20);
        Global_Variables::installNullInterfaces();
        app->removeNativeEventFilter(&keyEvents);
        app.reset();
    }
    x.stop();
}

void DesktopTest::pump(int ms) { QTest::qWait(ms); }

void DesktopTest::sendKey(unsigned long keysym, bool down, bool awaited)
{
    const int before = keyEvents.seen;
    if (down)
        x.keyDown(keysym);
    else
        x.keyUp(keysym);
    if (awaited) {
        EXPECT_TRUE(QTest::qWaitFor([before] { return keyEvents.seen > before; }, kArrivalMs))
            << "keysym " << keysym << " never reached the application";
    }
    pump(kKeyGapMs);
}

void DesktopTest::tap(unsigned long keysym)
{
    sendKey(keysym, true);
    sendKey(keysym, false);
}

void DesktopTest::type(std::string_view text)
{
    // Digits and the point have their character as keysym.
    for (const char c : text)
        tap(c == '\n' ? XK_Return : static_cast<unsigned long>(c));
}

void DesktopTest::typeShifted(unsigned long keysym, bool shiftFirst)
{
    ASSERT_TRUE(x.needsShift(keysym)) << "keysym " << keysym << " is not on a shifted level";
    typeWith(XK_Shift_L, keysym, shiftFirst);
}

void DesktopTest::typeControl(unsigned long keysym, bool controlFirst)
{
    typeWith(XK_Control_L, keysym, controlFirst);
}

void DesktopTest::typeWith(unsigned long modifier, unsigned long keysym, bool modifierFirst)
{
    sendKey(modifier, true);
    sendKey(keysym, true);
    sendKey(modifierFirst ? modifier : keysym, false);
    sendKey(modifierFirst ? keysym : modifier, false);
}

void DesktopTest::clickFaceKey(int keyIndex)
{
    const KbdKeyMaster* key = face()->Key(keyIndex);
    click(key, [key] { return key->down; });
    EXPECT_TRUE(QTest::qWaitFor([key] { return !key->down; }, kArrivalMs))
        << "key " << keyIndex << " kept down";
    movePointerAway();
}

void DesktopTest::click(const QWidget* widget, const std::function<bool()>& pressed)
{
    x.moveMouse(globalRect(widget).center());
    pump(kKeyGapMs);
    x.mouseButton(true);
    EXPECT_TRUE(QTest::qWaitFor(pressed, kArrivalMs))
        << "the press on " << widget->objectName().toStdString() << " never arrived";
    pump(kKeyGapMs);
    x.mouseButton(false);
    pump(kKeyGapMs);
}

void DesktopTest::movePointerAway()
{
    // A screen corner outside the window, where no tooltip of it can show.
    const QRect frame = x.frameOf(window()->winId());
    const QRect screen = x.screenRect();
    for (const QPoint corner :
         {screen.bottomRight(), screen.bottomLeft(), screen.topRight(), screen.topLeft()})
        if (!frame.contains(corner)) {
            x.moveMouse(corner);
            break;
        }
    pump(kKeyGapMs);
}

void DesktopTest::choose(const char* name)
{
    shell()->Event_EnableMenuItems();
    QAction* action = shell()->mainMenuBar()->item(QString::fromLatin1(name));
    ASSERT_TRUE(action) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
    pump();
}

QImage DesktopTest::grab(const QRect& area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect DesktopTest::globalRect(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

void DesktopTest::saveScreen(const QString& name)
{
    pump();
    const QString file = QCoreApplication::applicationDirPath() + "/../x11-" + name + ".png";
    EXPECT_TRUE(grab(x.screenRect()).save(file)) << file.toStdString();
}

bool DesktopTest::waitForIdle()
{
    return QTest::qWaitFor(
        [] {
            return !Calculator::bPrgRun && !face()->RSTimer()->isActive() && !face()->PSETimer()->isActive();
        },
        5000);
}
