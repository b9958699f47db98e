// The window sizes and View scales as pure functions of scale, panes and screen.
#include <gtest/gtest.h>

#include "shell/window_geometry.h"

using namespace WindowGeometry;

// Checks the window arithmetic against literal tables, without opening a window. The face is 2400
// x 1400 times the scale with fractions cut off; an open tape adds 250 to the width and an open
// memory panel 300 to the height. Other tests go the opposite way, from a content size or a screen
// area back to a scale, and feed results into layoutFor again to show that both directions agree.
// Placement on the screen and the stepwise scale changes are checked on their own.
TEST(ShellGeometry, LayoutTableOfTheMainWindow)
{
    struct Case {
        double scale;
        bool tape, mem;
        PaneLayout expected;
    };
    // With both panels open the bottom right corner changes hands: at 0.3 the tape runs the whole
    // 720 down and the memory panel is 720 wide, while at 0.25 the tape stops at 350 and the
    // memory panel spans all 850.
    const Case cases[] = {
        {0.3, false, false, {QSize(720, 420), std::nullopt, std::nullopt, QSize(720, 420)}},
        {0.3,
         true,
         true,
         {QSize(720, 420), QRect(720, 0, 250, 720), QRect(0, 420, 720, 300), QSize(970, 720)}},
        {0.25,
         true,
         true,
         {QSize(600, 350), QRect(600, 0, 250, 350), QRect(0, 350, 850, 300), QSize(850, 650)}},
        {0.3, true, false, {QSize(720, 420), QRect(720, 0, 250, 420), std::nullopt, QSize(970, 420)}},
        {0.3, false, true, {QSize(720, 420), std::nullopt, QRect(0, 420, 720, 300), QSize(720, 720)}},
        // 1400 x 0.35 is just below 490 in doubles.
        {0.35, false, false, {QSize(840, 489), std::nullopt, std::nullopt, QSize(840, 489)}},
        // The face never gets smaller than 600 x 340, and a scale above 1 is applied as found.
        {0.1, false, false, {QSize(600, 340), std::nullopt, std::nullopt, QSize(600, 340)}},
        {1.5, false, false, {QSize(3600, 2100), std::nullopt, std::nullopt, QSize(3600, 2100)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layoutFor(c.scale, c.tape, c.mem), c.expected) << c.scale << " " << c.tape << c.mem;
}

TEST(ShellGeometry, ResizeRuleTakesTheFaceArea)
{
    struct Case {
        QSize content;
        bool tape, mem;
        double expected;
    };
    // Open panels come off first: 970 x 720 less 250 and 300 leaves 720 x 420, and 420 / 1400
    // gives 0.3. The result is held between 0.25 and 1.0, so 2700 / 1400, about 1.93, ends as 1.0.
    const Case cases[] = {
        {QSize(1000, 700), false, false, 1000.0 / 2400},  // narrower than 12:7: the width decides
        {QSize(2000, 500), false, false, 500.0 / 1400},   // wider: the height decides
        {QSize(720, 420), false, false, 0.3},             // exactly 12:7: the height
        {QSize(970, 720), true, true, 0.3},               // both panels, the size just set
        {QSize(970, 420), true, false, 0.3},
        {QSize(720, 720), false, true, 0.3},
        {QSize(850, 650), true, true, 0.25},
        {QSize(4800, 2700), false, false, 1.0},  // clamped
        {QSize(600, 338), true, true, 0.25},     // a face area below nothing still gives 0.25
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(resizedScale(c.content, c.tape, c.mem), c.expected)
            << c.content.width() << "x" << c.content.height();
    // Going back through layoutFor drops the strip the face cannot use: 1400 x 1000 / 2400 is
    // 583.3, cut to 583.
    EXPECT_EQ(layoutFor(resizedScale(QSize(1000, 700), false, false), false, false).window, QSize(1000, 583));
    EXPECT_EQ(layoutFor(resizedScale(QSize(2000, 500), false, false), false, false).window, QSize(857, 500));
}

TEST(ShellGeometry, TheFittingScaleIsTheLargestWhoseWholeWindowFits)
{
    struct Case {
        QSize area;
        QMargins frame;
        int menu;
        bool tape, mem;
    };
    // clang-format off
    const Case cases[] = {
        {QSize(1920, 1040), {}, 0, false, false},          {QSize(1920, 1040), {}, 0, true, false},
        {QSize(1920, 1040), {}, 0, true, true},            {QSize(1920, 1040), {4, 30, 4, 4}, 25, true, true},
        {QSize(1024, 768), {2, 2, 2, 2}, 21, false, true}, {QSize(1024, 768), {2, 2, 2, 2}, 21, true, false},
        {QSize(3000, 1200), {8, 40, 8, 8}, 30, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The frame adds its margins on both sides, the menu bar only height.
        const auto whole = [&c](double scale) {
            return layoutFor(scale, c.tape, c.mem).window.grownBy(c.frame) + QSize(0, c.menu);
        };
        const double s = fittingScale(c.area, c.frame, c.menu, c.tape, c.mem);
        const QSize fits = whole(s);
        // A step of 0.001 adds 2.4 to the face's width and 1.4 to its height, at least one whole
        // pixel each, so the side that limits the scale must spill over.
        const QSize over = whole(s + 0.001);
        EXPECT_TRUE(fits.width() <= c.area.width() && fits.height() <= c.area.height()) << s;
        EXPECT_TRUE(over.width() > c.area.width() || over.height() > c.area.height()) << s;
    }
    // Not clamped to the opening's bound.
    EXPECT_EQ(fittingScale(QSize(3840, 2120), {}, 0, false, false), 1.5142857142857142);

    // The four rows agree with taking the smaller of the first value and the second raised to at
    // least 0.25.
    EXPECT_EQ(fittedScale(0.5, 0.42), 0.42);
    EXPECT_EQ(fittedScale(0.3, 0.42), 0.3);
    EXPECT_EQ(fittedScale(0.5, 0.2), 0.25) << "a screen too small for any face keeps the smallest";
    EXPECT_EQ(fittedScale(0.2, 0.2), 0.2) << "Maximum Size's own scale below 0.25 stays";
}

TEST(ShellGeometry, CentringAndKeepingInside)
{
    // The half pixel is cut off: (1920 - 1351) / 2 is 284.5 and gives 284.
    EXPECT_EQ(centred(QRect(0, 0, 1920, 1040), QSize(1351, 400)).x(), 284);
    EXPECT_EQ(centred(QRect(0, 0, 1920, 1040), QSize(2021, 400)).x(), -50);  // toward zero
    EXPECT_EQ(centred(QRect(100, 30, 1920, 1040), QSize(720, 421)), QPoint(700, 339));

    const QRect area(100, 30, 1000, 700);
    struct Case {
        QRect frame;
        QPoint expected;
    };
    // The area ends at 1100 and 730, so a frame 500 wide starts at 600 at most and one 400 high at
    // 330. When the frame is larger than the area, the left and top edges win.
    const Case cases[] = {
        {QRect(200, 100, 500, 400), QPoint(200, 100)},  // inside: stays
        {QRect(800, 100, 500, 400), QPoint(600, 100)},  // past the right edge
        {QRect(200, 500, 500, 400), QPoint(200, 330)},  // past the bottom
        {QRect(-50, -40, 500, 400), QPoint(100, 30)},   // before the left and top
        {QRect(300, 200, 1200, 900), QPoint(100, 30)},  // larger: the title bar in reach
    };
    for (const Case& c : cases)
        EXPECT_EQ(keptInside(area, c.frame), c.expected) << c.frame.x() << "," << c.frame.y();
}

TEST(ShellGeometry, SizeSteps)
{
    EXPECT_EQ(decreasedScale(0.25), 0.25);
    EXPECT_EQ(decreasedScale(0.27), 0.25);
    double s = 0.5;
    s = decreasedScale(decreasedScale(s));
    EXPECT_EQ(s, 0.4);
    // Each step takes 0.05 from the last double, so rounding errors pile up and the result stays
    // just above 0.25 until one more step lands on it.
    s = decreasedScale(decreasedScale(decreasedScale(s)));
    EXPECT_EQ(s, 0.25000000000000006);
    EXPECT_EQ(decreasedScale(s), 0.25);

    s = 0.25;
    for (int i = 0; i < 3; ++i)
        s = increasedScale(s);
    EXPECT_EQ(s, 0.39999999999999997);
    // Two steps down from 0.5 gave 0.4 exactly, three up from 0.25 give its neighbour.
    // EXPECT_DOUBLE_EQ would accept both, hence the exact comparisons.
    EXPECT_NE(s, 0.4);

    // Past 1.0 it goes on growing, up to the cap.
    s = 1.0;
    EXPECT_EQ(increasedScale(s), 1.05);
    for (int i = 0; i < 100; ++i)
        s = increasedScale(s);
    EXPECT_EQ(s, 2.0);
    EXPECT_EQ(increasedScale(2.5), 2.5) << "a step never shrinks the face";
}
