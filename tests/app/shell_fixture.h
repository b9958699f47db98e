// Starts the real application shell on the test runner's QApplication, with the
// per-user folder in the temporary HOME, and swaps in recording fakes after start.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "gui/global_variables_gui.h"
#include "gui_fixture.h"
#include "shell/app.h"
#include "shell/key_input.h"
#include "shell/main_menu_bar.h"
#include "shell/main_window.h"

inline QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/OmbrixSoftware/Ombrix-Q7X Kestro/");
}

inline void writeUserFile(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(userFolder());
    QFile file(userFolder() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QByteArray readUserFile(const QString& name)
{
    QFile file(userFolder() + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShellTest : public GuiTest {
protected:
    std::unique_ptr<AppShell> shell;

    void SetUp() override
    {
        GuiTest::SetUp();
        QDir(userFolder()).removeRecursively();
    }

    void TearDown() override
    {
        shell.reset();
        GuiTest::TearDown();
    }

    // Runs the start-up steps, then records what the program asks of sound,
    // speech, boxes and the platform.
    void start()
    {
        shell = std::make_unique<AppShell>();
        shell->Event_Open();
        Global_Variables::objSound = &sound;
        Global_Variables::objSpeech = &speech;
        Global_Variables::objDialogs = &dialogs;
        Global_Variables::objApp = &app;
        QApplication::processEvents();
    }

    MainWindow* window() const { return shell->mainWindow(); }
    QAction* item(const char* name) const { return shell->mainMenuBar()->item(QString::fromLatin1(name)); }
    QWidget* keyField() const { return window()->efKeyInput(); }

    // Chooses a menu item as the user would, its states renewed first.
    void choose(const char* name)
    {
        shell->Event_EnableMenuItems();
        QAction* action = item(name);
        ASSERT_TRUE(action) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    void typeText(const QString& text) { QTest::keyClicks(keyField(), text); }
};
