// The editor inside the real settings window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "face/calc_container.h"
#include "gui/assets.h"
#include "gui_fixture.h"
#include "keyequiv/key_equiv_container.h"
#include "settings_dialog/settings_window.h"

namespace {

// Opens the real settings window for each test and drives the editor inside it with clicks and
// keys. The window is held through a QPointer because closing may delete it, so tests check the
// pointer before asking for visibility. The editor is a plain pointer that is valid only while the
// window lives. Assignments are checked in the shared Settings_Vars table as well as in the
// fields.
class KeyEquivInSettings : public GuiTest {
protected:
    QPointer<SettingsWindow> window;
    KeyEquivContainer* editor = nullptr;

    void SetUp() override
    {
        GuiTest::SetUp();
        Assets::searchFolders() = {QCoreApplication::applicationDirPath() + "/Resources"};
        window = SettingsWindow::instance();
        editor = window->kbdEquiv;
        window->show();
        window->activateWindow();
        // Qt reports no focus widget until a window is active, so the focus checks need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        // The window goes before the base fixture is torn down. If it has already deleted itself
        // the pointer is null and the delete does nothing.
        delete window;
        GuiTest::TearDown();
    }

    void clickField(int keyIndex)
    {
        QTest::mouseClick(editor->efT(keyIndex), Qt::LeftButton, {}, QPoint(5, 10));
    }
};

TEST_F(KeyEquivInSettings, OpensWithClearKeyFocusedAndReturnThenPressesClose)
{
    EXPECT_EQ(QApplication::focusWidget(), editor->ClrClear);
    window->grab().save(QCoreApplication::applicationDirPath() + "/keyequiv_settings_window.png");
    QTest::keyClick(editor->ClrClear, Qt::Key_Return);
    EXPECT_TRUE(!window || !window->isVisible());
}

TEST_F(KeyEquivInSettings, ReturnInAFieldIsAssignedAndTheWindowStaysOpen)
{
    clickField(5);
    // Return is both a possible equivalent and the key for the default button. In a field the
    // assignment wins: code 13 maps to key 5 and the window stays open.
    QTest::keyClick(editor->efT(5), Qt::Key_Return);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.at(13), 5);
    EXPECT_EQ(editor->efT(5)->text(), "⮐");
    EXPECT_TRUE(window && window->isVisible());
}

TEST_F(KeyEquivInSettings, DefaultsReloadTheFieldsAndLeaveTooltipsAndSelection)
{
    clickField(9);
    // The key is sent to field 0 without clicking it, so field 9 stays selected and can be checked
    // after the reset. The face key keeps the tooltip "A" from this edit although its field goes
    // back to "0".
    QTest::keyClick(editor->efT(0), 'A');
    QTest::mouseClick(window->buDefault, Qt::LeftButton);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, Settings_Vars::defaultKeyEquivalents());
    EXPECT_EQ(editor->efT(0)->text(), "0");
    EXPECT_EQ(CalcContainer::getInstance()->Key(0)->toolTip(), "A");
    EXPECT_EQ(editor->selectedKey(), 9);
    EXPECT_TRUE(editor->keySelect->isVisible());
}

// Tab is the dialog's: from "Defaults" it walks "Clear Key", every field and on to the
// lists after the editor, and Shift+Tab walks back, assigning nothing on the way.
TEST_F(KeyEquivInSettings, TabAndShiftTabWalkThroughTheFieldsAssigningNothing)
{
    QTest::mouseClick(window->buDefault, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), window->buDefault);
    std::vector<QWidget*> expected = {editor->ClrClear, editor->efT(30), editor->efT(28)};
    for (int i = 0; i < KeyEquivContainer::keyCount; ++i)
        if (i != 30 && i != 28)
            expected.push_back(editor->efT(i));
    expected.push_back(window->ppDspBrght);
    expected.push_back(window->ppHighLight);

    std::vector<QWidget*> walked;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whichever widget has the focus now, so one wrong stop shifts the rest
        // of the walk.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(walked, expected);
    // Two steps back from the second list pass the first list and land on field 38, the last by
    // index.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor->efT(38));
    // Ctrl+Tab moves nothing in a dialog, and is no equivalent either.
    QTest::keyClick(editor->efT(38), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor->efT(38));

    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, Settings_Vars::defaultKeyEquivalents());
    EXPECT_EQ(editor->efT(28)->text(), "TAB");
    EXPECT_EQ(editor->efT(30)->text(), "⮐");
    EXPECT_TRUE(window && window->isVisible());
}

}  // namespace
