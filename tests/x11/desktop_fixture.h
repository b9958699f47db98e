// The real application, built as main() builds it, on a private X server with a
// window manager: keys and clicks reach it through the X server as a keyboard and a
// mouse send them, and what it shows is read back from the server's screen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "core/core_fixture.h"
#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "face/calc_container.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "x_session.h"

class DesktopTest : public ::testing::Test {
protected:
    XSession x;
    QTemporaryDir home;
    std::unique_ptr<App> app;
    RecordingSound sound;
    RecordingSpeech speech;
    RecordingDialogs dialogs;

    void TearDown() override;

    // Starts the server with a screen of this size, writes the per-user settings
    // file when given, and starts the application on it with recording fakes for
    // sound, speech and message boxes; returns once the main window is active.
    void startApp(QSize screen, const QByteArray& settingsFile = {});

    // Waits until a top-level window of the application has the focus.
    bool waitForActive(QWidget* topLevel);

    static AppShell* shell() { return AppShell::instance(); }
    static MainWindow* window() { return shell()->mainWindow(); }
    static CalcContainer* face() { return CalcContainer::getInstance(); }

    // Lets the application handle what the server sent it.
    static void pump(int ms = 40);

    // A key's press or release, returning once the application has it; one that
    // may find no window of it focused (the press closed one) is not awaited.
    void sendKey(unsigned long keysym, bool down, bool awaited = true);
    // Presses and releases each character of a text (digits, '.', '\n' for Return).
    void type(std::string_view text);
    void tap(unsigned long keysym);
    // A shifted character with Shift its own key, let go after the key or before it.
    void typeShifted(unsigned long keysym, bool shiftFirst);
    // A Ctrl shortcut, Ctrl let go after the letter or before it.
    void typeControl(unsigned long keysym, bool controlFirst);
    void typeWith(unsigned long modifier, unsigned long keysym, bool modifierFirst);
    // A click of the mouse on a face key, the pointer then taken off the window.
    void clickFaceKey(int keyIndex);
    // A click in the middle of a widget; the release waits until the press shows.
    void click(const QWidget* widget, const std::function<bool()>& pressed);
    void movePointerAway();

    // Chooses a menu item as the user would, its states renewed first.
    void choose(const char* name);

    // What the screen shows in a rectangle of root coordinates.
    static QImage grab(const QRect& area);
    static QRect globalRect(const QWidget* widget);
    QImage grabFace() { return grab(globalRect(face())); }
    // The whole screen into the build folder, for a look at what the test saw.
    void saveScreen(const QString& name);

    // Waits until a run started from the keys has ended.
    static bool waitForIdle();

    QString userFolder() const;
};
