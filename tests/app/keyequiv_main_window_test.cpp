// An edit in the settings window's editor works at the very next keystroke in the
// main window.
#include "shell_fixture.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "engine/calculator.h"
#include "keyequiv/key_equiv_container.h"
#include "settings_dialog/settings_window.h"

namespace {

// Runs the program's real start, retypes key 0's equivalent as "A" in the settings editor and
// closes it with Ok, then types into the main window's key field to see the edited table at work.
class KeyEquivMainWindow : public ShellTest {};

TEST_F(KeyEquivMainWindow, TheNextKeystrokeUsesTheEditedTable)
{
    start();
    QPointer<SettingsWindow> settings = SettingsWindow::instance();
    settings->show();
    QTest::keyClick(settings->kbdEquiv->efT(0), 'A');
    QTest::mouseClick(settings->buOk, Qt::LeftButton);
    ASSERT_TRUE(!settings || !settings->isVisible());

    sound.played.clear();
    typeText("0");
    EXPECT_NE(
        std::find_if(sound.played.begin(), sound.played.end(), [](const auto& p) { return p.first == -1; }),
        sound.played.end())
        << "\"0\" no longer presses a key";
    // "A" now stands for digit 0, so 5 followed by A and Return has to enter 50.
    typeText("5A");
    QTest::keyClick(keyField(), Qt::Key_Return);
    EXPECT_EQ(Calculator::Stk[1], 50);
    delete settings;
}

}  // namespace
