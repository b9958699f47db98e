// The whole window, frame included, stays on the screen through every size command
// and at the opening. These run on several offscreen screen sizes (see CMakeLists).
#include "shell_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <cmath>

namespace {

class ShellScreen : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Global_Variables::bWinTape = false;
        Global_Variables::bWinMem = false;
        // A run meant for a given screen must find it, or it would test another.
        const QString wanted = qEnvironmentVariable("Q7X_TEST_SCREEN");
        if (!wanted.isEmpty()) {
            const QSize size = QGuiApplication::primaryScreen()->geometry().size();
            ASSERT_EQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), wanted);
        }
    }

    static QRect area() { return QGuiApplication::screens().first()->availableGeometry(); }
    QRect frame() const { return window()->frameGeometry(); }

    // The frame with title bar, menu bar, face and panels lies in the available area.
    void expectOnScreen(const std::string& step) const
    {
        const QRect f = frame();
        EXPECT_TRUE(area().contains(f))
            << step << ": frame " << f.x() << "," << f.y() << " " << f.width() << "x" << f.height() << " on "
            << area().width() << "x" << area().height();
        EXPECT_GT(f.width(), window()->width()) << "the offscreen frame has margins to count";
    }

    // A scale smaller than the one asked for is taken only where that one would not
    // fit, and then it is the largest that fits: the frame meets two opposite edges
    // of the area (up to the pixel that truncating the face sizes leaves).
    void expectLargestThatFits(const std::string& step) const
    {
        const QRect f = frame();
        EXPECT_TRUE(f.width() >= area().width() - 2 || f.height() >= area().height() - 2)
            << step << ": frame " << f.width() << "x" << f.height();
    }

    // Increase and Decrease keep the frame's top-left corner, except that a window
    // grown past the right or bottom edge is moved back just to that edge.
    void expectCornerKeptWhereItFits(QPoint corner, const std::string& step) const
    {
        const QRect f = frame();
        if (corner.x() + f.width() <= area().x() + area().width())
            EXPECT_EQ(f.x(), corner.x()) << step;
        else
            EXPECT_EQ(f.right(), area().right()) << step;
        if (corner.y() + f.height() <= area().y() + area().height())
            EXPECT_EQ(f.y(), corner.y()) << step;
        else
            EXPECT_EQ(f.bottom(), area().bottom()) << step;
    }

    void expectCentred(const std::string& step) const
    {
        const QPoint offset = frame().center() - area().center();
        EXPECT_LE(std::abs(offset.x()), 1) << step;
        EXPECT_LE(std::abs(offset.y()), 1) << step;
    }
};

std::string panesName(bool tape, bool mem)
{
    return std::string(tape ? " tape" : "") + (mem ? " memory" : "");
}

}  // namespace

TEST_F(ShellScreen, EverySizeCommandKeepsTheWindowOnTheScreen)
{
    start();
    for (const auto& [withTape, withMem] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        Global_Variables::bWinTape = withTape;
        Global_Variables::bWinMem = withMem;
        const std::string panes = panesName(withTape, withMem);
        for (const auto& [name, scale] :
             {std::pair{"mViewSmall", 0.25}, {"mViewMedium", 0.4}, {"mViewLarge", 0.5}}) {
            choose(name);
            const std::string step = name + panes;
            expectOnScreen(step);
            expectCentred(step);
            EXPECT_LE(Global_Variables::scrScale, scale) << step;
            if (Global_Variables::scrScale != scale)
                expectLargestThatFits(step);
        }
        choose("mViewFull");
        expectOnScreen("mViewFull" + panes);
        expectCentred("mViewFull" + panes);
        expectLargestThatFits("mViewFull" + panes);

        choose("mViewSmall");
        for (int i = 0; i < 45; ++i) {
            const double before = Global_Variables::scrScale;
            const QPoint corner = frame().topLeft();
            choose("mViewPlus5");
            const std::string step = "Increase Size " + std::to_string(i) + panes;
            expectOnScreen(step);
            if (Global_Variables::scrScale != std::min(before + 0.05, 2.0))
                expectLargestThatFits(step);
            expectCornerKeptWhereItFits(corner, step);
        }
        const QPoint corner = frame().topLeft();
        choose("mViewMinus5");
        expectOnScreen("Decrease Size" + panes);
        expectCornerKeptWhereItFits(corner, "Decrease Size" + panes);
    }
}

TEST_F(ShellScreen, AnIncreaseFromAPlaceNearTheEdgeMovesTheWindowIn)
{
    start();
    choose("mViewSmall");
    // The user put the window in the bottom-right corner.
    window()->move(area().right() - frame().width() + 1, area().bottom() - frame().height() + 1);
    QApplication::processEvents();
    expectOnScreen("placed by the user");
    choose("mViewPlus5");
    EXPECT_DOUBLE_EQ(Global_Variables::scrScale, 0.3);
    expectOnScreen("Increase Size");
}

// Showing a pane grows the window to the right or downward; from the bottom-right
// corner at the largest face that fits, the grown window must still be on the screen.
TEST_F(ShellScreen, ShowingAPaneKeepsTheWindowOnTheScreen)
{
    start();
    for (const char* pane : {"mViewTape", "mViewMem"}) {
        Global_Variables::bWinTape = false;
        Global_Variables::bWinMem = false;
        choose("mViewFull");
        window()->move(area().right() - frame().width() + 1, area().bottom() - frame().height() + 1);
        QApplication::processEvents();
        const double before = Global_Variables::scrScale;
        choose(pane);
        expectOnScreen(std::string("showing ") + pane);
        EXPECT_LT(Global_Variables::scrScale, before) << pane;
        expectLargestThatFits(std::string("showing ") + pane);
        choose(pane);
        expectOnScreen(std::string("hiding ") + pane);
    }
}

TEST_F(ShellScreen, TheOpeningKeepsTheWindowOnTheScreenAndTheScaleIsSaved)
{
    struct Case {
        const char* settings;
        double asked;  // the saved scale within the opening's own bounds
    };
    const Case cases[] = {
        {R"({"WScale":2.0})", 1.0},
        {R"({"WScale":1.0,"WTape":true,"WStkFin":true})", 1.0},
        {R"({"WScale":0.5,"WTape":true,"WStkFin":true})", 0.5},
        {R"({"WScale":0.4,"WTape":true,"WStkFin":true})", 0.4},
        {R"({"WScale":0.3,"WStkFin":true})", 0.3},
    };
    for (const Case& c : cases) {
        writeUserFile("Settings.txt", c.settings);
        start();
        QApplication::processEvents();
        expectOnScreen(c.settings);
        const double scale = Global_Variables::scrScale;
        EXPECT_LE(scale, c.asked) << c.settings;
        if (scale != c.asked)
            expectLargestThatFits(c.settings);
        // The menu and the display are in reach: the face's top-left is on the screen.
        EXPECT_TRUE(area().contains(window()->centralWidget()->mapToGlobal(QPoint(0, 0)))) << c.settings;
        window()->close();
        const QJsonObject saved = QJsonDocument::fromJson(readUserFile("Settings.txt")).object();
        EXPECT_EQ(saved.value("WScale").toDouble(), scale) << c.settings;
        shell.reset();
    }
}

TEST_F(ShellScreen, ADragStaysTheUsers)
{
    start();
    choose("mViewMedium");
    // Partly off the screen, where the user left it: the program does not pull it back.
    const QPoint dragged = area().topLeft() + QPoint(area().width() - 200, 40);
    window()->move(dragged);
    QTest::qWait(50);
    EXPECT_EQ(window()->pos(), dragged);
    EXPECT_EQ(Global_Variables::scrScale, 0.4);
}
