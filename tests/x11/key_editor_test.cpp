// The keyboard-equivalents editor inside the settings window, keyed as a user keys
// a dialog: Tab and Shift+Tab walk the controls, Escape leaves.
#include <X11/keysym.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <set>

#include "desktop_fixture.h"
#include "engine/settings_vars.h"
#include "keyequiv/key_equiv_container.h"
#include "settings_dialog/settings_window.h"

class KeyEditorTest : public DesktopTest {
protected:
    SettingsWindow* openSettings()
    {
        choose("mFileSettings");
        SettingsWindow* settings = SettingsWindow::instance();
        EXPECT_TRUE(waitForActive(settings));
        pump();
        return settings;
    }

    // Buttons and fields take the focus on the press.
    void click(QWidget* widget)
    {
        DesktopTest::click(widget, [widget] { return QApplication::focusWidget() == widget; });
    }

    // Tab or Shift+Tab as often as it takes to come round; the controls it reached.
    std::set<QWidget*> walk(bool back)
    {
        std::set<QWidget*> reached;
        if (back)
            sendKey(XK_Shift_L, true);
        for (int i = 0; i < 64; ++i) {
            tap(XK_Tab);
            reached.insert(QApplication::focusWidget());
        }
        if (back)
            sendKey(XK_Shift_L, false);
        pump();
        return reached;
    }
};

TEST_F(KeyEditorTest, TabAndShiftTabWalkEveryControlAndAssignNothing)
{
    startApp({1024, 768});
    SettingsWindow* settings = openSettings();
    click(settings->buDefault);
    ASSERT_EQ(QApplication::focusWidget(), settings->buDefault);
    saveScreen(QStringLiteral("settings"));

    for (const bool back : {false, true}) {
        const std::set<QWidget*> reached = walk(back);
        EXPECT_EQ(Settings_Vars::keyAsciiEquiv, Settings_Vars::defaultKeyEquivalents()) << "back " << back;
        // ENTER's field is where the third Tab from "Defaults" lands.
        const QWidget* const controls[] = {settings->kbdEquiv->efT(30), settings->ppDspBrght,
                                           settings->ppHighLight, settings->ppNumFormat};
        for (const QWidget* control : controls)
            EXPECT_TRUE(reached.count(const_cast<QWidget*>(control)))
                << control->objectName().toStdString() << " never reached, back " << back;
    }
    EXPECT_TRUE(settings->isVisible());
}

// ENTER's field lies on the keyboard picture, the digit's among the others.
TEST_F(KeyEditorTest, EscapeInAFieldClosesTheWindowAndAssignsNothing)
{
    startApp({1024, 768});
    for (const int keyIndex : {30, 5}) {
        // Closed, the window is deleted soon after.
        const QPointer<SettingsWindow> settings = openSettings();
        QLineEdit* field = settings->kbdEquiv->efT(keyIndex);
        click(field);
        EXPECT_EQ(QApplication::focusWidget(), field) << "field " << keyIndex;
        const auto before = Settings_Vars::keyAsciiEquiv;
        sendKey(XK_Escape, true);
        sendKey(XK_Escape, false, false);
        pump();
        EXPECT_TRUE(!settings || !settings->isVisible()) << "field " << keyIndex;
        EXPECT_EQ(Settings_Vars::keyAsciiEquiv, before) << "field " << keyIndex;
        if (settings)
            settings->close();
        pump();
    }
}
