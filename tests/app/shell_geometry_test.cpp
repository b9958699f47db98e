// The window sizes and View scales as pure functions of scale, panes and screen.
#include <gtest/gtest.h>

#include "shell/window_geometry.h"

using namespace WindowGeometry;

TEST(ShellGeometry, LayoutTableOfTheMainWindow)
{
    struct Case {
        double scale;
        bool tape, mem;
        PaneLayout expected;
    };
    const Case cases[] = {
        {0.3, false, false, {QSize(720, 420), std::nullopt, std::nullopt, QSize(720, 420)}},
        {0.3, true, true, {QSize(720, 420), QRect(720, 0, 250, 720), QRect(0, 420, 720, 300), QSize(970, 720)}},
        {0.25, true, true, {QSize(600, 350), QRect(600, 0, 250, 350), QRect(0, 350, 850, 300), QSize(850, 650)}},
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
        EXPECT_DOUBLE_EQ(resizedScale(c.content, c.tape, c.mem), c.expected) << c.content.width() << "x"
                                                                               << c.content.height();
    EXPECT_EQ(layoutFor(resizedScale(QSize(1000, 700), false, false), false, false).window, QSize(1000, 583));
    EXPECT_EQ(layoutFor(resizedScale(QSize(2000, 500), false, false), false, false).window, QSize(857, 500));
}

TEST(ShellGeometry, MaximumSizeAndCentring)
{
    EXPECT_EQ(maximumScale(QSize(1920, 1040), true, true), 0.5142857142857142);
    EXPECT_EQ(maximumScale(QSize(1920, 1040), false, false), 0.7428571428571429);
    EXPECT_EQ(maximumScale(QSize(1920, 1040), true, false), 0.6958333333333333);
    EXPECT_EQ(maximumScale(QSize(3840, 2120), false, false), 1.5142857142857142);  // not clamped

    EXPECT_EQ(centred(QRect(0, 0, 1920, 1040), QSize(1351, 400)).x(), 284);
    EXPECT_EQ(centred(QRect(0, 0, 1920, 1040), QSize(2021, 400)).x(), -50);  // toward zero
    EXPECT_EQ(centred(QRect(100, 30, 1920, 1040), QSize(720, 421)), QPoint(700, 339));
}

TEST(ShellGeometry, SizeSteps)
{
    EXPECT_EQ(decreasedScale(0.25), 0.25);
    EXPECT_EQ(decreasedScale(0.27), 0.25);
    double s = 0.5;
    s = decreasedScale(decreasedScale(s));
    EXPECT_EQ(s, 0.4);
    s = decreasedScale(decreasedScale(decreasedScale(s)));
    EXPECT_EQ(s, 0.25000000000000006);
    EXPECT_EQ(decreasedScale(s), 0.25);

    s = 0.25;
    for (int i = 0; i < 3; ++i)
        s = increasedScale(s);
    EXPECT_EQ(s, 0.39999999999999997);
    EXPECT_NE(s, 0.4);

    // Past 1.0 it goes on growing, up to the cap.
    s = 1.0;
    EXPECT_EQ(increasedScale(s), 1.05);
    for (int i = 0; i < 100; ++i)
        s = increasedScale(s);
    EXPECT_EQ(s, 2.0);
    EXPECT_EQ(increasedScale(2.5), 2.5) << "a step never shrinks the face";
}
