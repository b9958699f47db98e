// A menu opened and closed again gives the keyboard back to the calculator: its
// letters are calculator keys, and in the menu bar "f" would open File and "x" Exit.
#include <X11/keysym.h>

#include <QMenu>
#include <ostream>
#include <string>

#include "desktop_fixture.h"
#include "shell/key_input.h"
#include "shell/main_menu_bar.h"

namespace {

constexpr int kWaitMs = 5000;

// AltAlone is the odd one out: it opens no menu, so open() waits for the bar to take the focus
// instead of for a popup.
enum class Open { AltV, AltF, ClickView, AltAlone };
enum class Close { Escape, ClickFace };

struct MenuCase {
    const char* name;
    Open open;
    Close close;
};

// clang-format off
const MenuCase kMenuCases[] = {
    {"AltVEscape", Open::AltV, Close::Escape},
    {"AltFEscape", Open::AltF, Close::Escape},
    {"ClickViewEscape", Open::ClickView, Close::Escape},
    {"AltVClickOutside", Open::AltV, Close::ClickFace},
    // Alt alone lets the bar keep the keyboard, as desktops do, until Escape or a click.
    {"AltAloneEscape", Open::AltAlone, Close::Escape},
    {"AltAloneClickOutside", Open::AltAlone, Close::ClickFace},
};
// clang-format on

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

// Counts the mouse presses the application takes, wherever they go.
class PressCounter final : public QObject {
public:
    int presses = 0;
    // Installed on the application, the filter sees an event once for each object it is delivered
    // to, so one click can count more than once; clickAt() therefore asks for more than zero, not
    // for exactly one. Returning false lets the event go on to its receiver.
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

}  // namespace

class MenuKeysTest : public DesktopTest, public ::testing::WithParamInterface<MenuCase> {
protected:
    static MainMenuBar* bar() { return shell()->mainMenuBar(); }
    static QMenu* menu(const char* name) { return bar()->menu(QString::fromLatin1(name)); }

    // Returns only when the menu or the bar really has the keyboard, so that close() cannot run
    // ahead of it. ASSERT_TRUE needs a void function and leaves only this helper, not the test
    // body.
    void open(Open how)
    {
        switch (how) {
        case Open::AltV: typeWith(XK_Alt_L, XK_v, false); break;
        case Open::AltF: typeWith(XK_Alt_L, XK_f, false); break;
        case Open::ClickView: {
            QAction* title = bar()->item(QStringLiteral("MenuView"));
            // actionGeometry() is in the bar's own coordinates, while the server's pointer moves
            // in screen coordinates.
            clickAt(bar()->mapToGlobal(bar()->actionGeometry(title).center()));
            break;
        }
        case Open::AltAlone: tap(XK_Alt_L); break;
        }
        QMenu* const expected = how == Open::AltF ? menu("MenuFile") : menu("MenuView");
        if (how == Open::AltAlone)
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == bar(); }, kWaitMs))
                << "Alt alone did not take the bar";
        else
            ASSERT_TRUE(QTest::qWaitFor([expected] { return QApplication::activePopupWidget() == expected; },
                                        kWaitMs))
                << "the menu did not open";
    }

    void close(Close how)
    {
        if (how == Close::Escape) {
            tap(XK_Escape);
        } else {
            // The face's body beside the brand, where no key or display takes the click.
            const QRect rect = globalRect(face());
            // QRect::right() is left + width - 1: for a face 100 wide at x 0 it is 99, and the
            // click lands at x 91.
            const QPoint body(rect.right() - 8, rect.top() + 8);
            clickAt(body);
        }
        // After Alt alone open() waited for no popup, so this can hold at once; there the test's
        // focus check shows that the keyboard came back.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, kWaitMs))
            << "the menu stayed open";
    }

    void clickAt(QPoint at)
    {
        PressCounter counter;
        qApp->installEventFilter(&counter);
        x.moveMouse(at);
        pump(15);
        x.mouseButton(true);
        // EXPECT, not ASSERT: after a timeout the button must still be released and the local
        // counter taken off the application.
        EXPECT_TRUE(QTest::qWaitFor([&counter] { return counter.presses > 0; }, kWaitMs))
            << "the click never arrived";
        x.mouseButton(false);
        pump(15);
        qApp->removeEventFilter(&counter);
    }
};

TEST_P(MenuKeysTest, TheNextKeysGoToTheCalculator)
{
    startApp({1024, 768});
    open(GetParam().open);
    close(GetParam().close);

    type("5");
    EXPECT_EQ(Calculator::Stk[1], 5) << "the 5 did not reach the calculator";
    EXPECT_EQ(QApplication::focusWidget(), window()->efKeyInput());
    tap(XK_f);
    pump();
    // No popup would also be seen if the f had gone nowhere; the LastFn check below shows that it
    // arrived.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "f opened a menu";
    EXPECT_EQ(Calculator::LastFn, "42") << "f is the calculator's prefix key";
    EXPECT_EQ(bar()->activeAction(), nullptr) << "a menu title stays highlighted";
}

// The row's name ends the test's name, as in
// Menus/MenuKeysTest.TheNextKeysGoToTheCalculator/AltVEscape, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Menus, MenuKeysTest, ::testing::ValuesIn(kMenuCases),
                         [](const auto& row) { return std::string(row.param.name); });
