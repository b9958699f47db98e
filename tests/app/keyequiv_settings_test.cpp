// The editor inside the real settings window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/core_fixture.h"
#include "face/calc_container.h"
#include "gui/assets.h"
#include "keyequiv/key_equiv_container.h"
#include "settings_dialog/settings_window.h"

namespace {

class KeyEquivInSettings : public CoreTest {
protected:
    QPointer<SettingsWindow> window;
    KeyEquivContainer* editor = nullptr;

    void SetUp() override
    {
        CoreTest::SetUp();
        Assets::searchFolders() = {QCoreApplication::applicationDirPath() + "/Resources"};
        Assets::resetCache();
        window = SettingsWindow::instance();
        editor = window->kbdEquiv;
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        delete window;
        CoreTest::TearDown();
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

TEST_F(KeyEquivInSettings, ReturnAndEscapeInAFieldAreAssignedAndTheWindowStaysOpen)
{
    clickField(5);
    QTest::keyClick(editor->efT(5), Qt::Key_Return);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.at(13), 5);
    EXPECT_EQ(editor->efT(5)->text(), "⮐");
    ASSERT_TRUE(window && window->isVisible());
    QTest::keyClick(editor->efT(5), Qt::Key_Escape);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.at(27), 5);
    EXPECT_FALSE(Settings_Vars::keyAsciiEquiv.contains(13));
    EXPECT_EQ(CalcContainer::getInstance()->Key(5)->toolTip(), "ESC");
    EXPECT_TRUE(window && window->isVisible());
}

TEST_F(KeyEquivInSettings, DefaultsReloadTheFieldsAndLeaveTooltipsAndSelection)
{
    clickField(9);
    QTest::keyClick(editor->efT(0), 'A');
    QTest::mouseClick(window->buDefault, Qt::LeftButton);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, Settings_Vars::defaultKeyEquivalents());
    EXPECT_EQ(editor->efT(0)->text(), "0");
    EXPECT_EQ(CalcContainer::getInstance()->Key(0)->toolTip(), "A");
    EXPECT_EQ(editor->selectedKey(), 9);
    EXPECT_TRUE(editor->keySelect->isVisible());
}

}  // namespace
