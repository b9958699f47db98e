/*
 * Paints a tool button into an image and checks single pixels, then sends it mouse events and
 * checks the press callback and the click sound. The fixture gives the button two sliced pictures,
 * one normal and one selected, whose plain colours tell which slice was drawn where. It also plays
 * the owner, which decides through onPress whether a press is taken and sets the down state
 * itself. The button lifts itself again on release or when the pointer leaves.
 */
#include <QMouseEvent>

#include "panels/tool_button.h"
#include "panels_fixture.h"

namespace {

class PanelsButton : public PanelTest {
protected:
    buToolMaster button;
    int presses = 0;

    void SetUp() override
    {
        PanelTest::SetUp();
        button.pNormal = QPixmap::fromImage(slicedPicture());
        button.pSelected = QPixmap::fromImage(slicedPicture(Qt::yellow, Qt::cyan, Qt::magenta));
        button.frameColor = QColor(130, 127, 83);
        // Returning true accepts the press, and only then does the button handle the release.
        // Setting down is the owner's task, so the button does not do it alone.
        button.onPress = [this](QPoint) {
            ++presses;
            button.down = true;
            button.repaint();
            return true;
        };
    }

    // grab() renders the widget without showing it, so the painting tests need no visible window.
    QImage picture() { return button.grab().toImage(); }
};

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST_F(PanelsButton, CapsKeepTenPixelsAndTheMiddleStretches)
{
    // The picture's slices are 20 pixels wide but the caps are drawn 10 wide. At width 50 green
    // covers columns 10 to 39, at width 100 columns 10 to 89.
    for (int width : {50, 100}) {
        SCOPED_TRACE(width);
        button.resize(width, 30);
        const QImage image = picture();
        EXPECT_EQ(at(image, 0, 15), QColor(Qt::red));
        EXPECT_EQ(at(image, 9, 15), QColor(Qt::red));
        EXPECT_EQ(at(image, 10, 15), QColor(Qt::green));
        EXPECT_EQ(at(image, width - 11, 15), QColor(Qt::green));
        EXPECT_EQ(at(image, width - 10, 15), QColor(Qt::blue));
        EXPECT_EQ(at(image, width - 1, 29), QColor(Qt::blue));
    }
}

TEST_F(PanelsButton, PictureCoversOnlyTheTopThirtyRows)
{
    button.resize(50, 40);
    const QImage image = picture();
    EXPECT_EQ(at(image, 25, 29), QColor(Qt::green));
    // Below the picture's 30 rows the frame colour fills the rest.
    EXPECT_EQ(at(image, 25, 30), QColor(130, 127, 83));
    EXPECT_EQ(at(image, 25, 39), QColor(130, 127, 83));
}

TEST_F(PanelsButton, SelectedLookUsesTheSelectedPicture)
{
    button.resize(50, 30);
    button.bSelect = true;
    EXPECT_EQ(at(picture(), 25, 15), QColor(Qt::cyan));
}

TEST_F(PanelsButton, TitleSitsCentredOnTheBaseline)
{
    button.resize(100, 30);
    button.TitleNormal = QStringLiteral("Print");
    button.TitleColorNormal = QColor(250, 250, 250);
    const QImage image = picture();
    // Only title pixels are lighter than the green middle.
    int left = 100, right = -1, bottom = -1;
    // Columns 0 to 9 are left out because the red cap would pass the brightness test too.
    for (int y = 0; y < 30; ++y)
        for (int x = 10; x < 90; ++x)
            if (at(image, x, y).red() > 100) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // If no title pixel was found, right is still -1 and left 100, and the test stops here.
    ASSERT_GE(right, left);
    EXPECT_LE(std::abs((left + right) / 2 - 50), 2);
    // No letter of "Print" reaches below the baseline, so the lowest title pixel lies in the row
    // just above it.
    EXPECT_EQ(bottom, 17);  // the baseline is at 18
}

TEST_F(PanelsButton, OverlayDarkensWhileDownAndEnabled)
{
    button.resize(50, 40);
    button.down = true;
    const QColor dark = at(picture(), 25, 15);
    // The overlay leaves 150/255 of the colour, so full green 255 drops to 150.
    EXPECT_NEAR(dark.green(), 255 * 150 / 255, 2);
    EXPECT_EQ(dark.red(), 0);
    // The limit works out as 81, while the frame's red without the overlay would be 130.
    EXPECT_LT(at(picture(), 25, 35).red(), 130 * 160 / 255);  // all 40 rows
    EXPECT_EQ(at(picture(), 0, 0), QColor(Qt::red));          // the corner outside the arc

    // The button is still down here; being disabled alone removes the overlay.
    button.setEnabled(false);
    EXPECT_EQ(at(picture(), 25, 15), QColor(Qt::green));
}

TEST_F(PanelsButton, PressGoesToTheOwnerAndReleaseClicksOnce)
{
    button.resize(50, 30);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button.down);
    // The click sound belongs to the release, so nothing may be heard yet.
    EXPECT_TRUE(sounds().empty());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(button.down);
    EXPECT_EQ(sounds(), std::vector<int>{1});
}

TEST_F(PanelsButton, LeavingWhilePressedLiftsItAndTheReleaseStillClicks)
{
    button.resize(50, 30);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 10));
    // The event is built by hand to carry the held left button; x = 80 lies outside the 50-pixel
    // width.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 10), button.mapToGlobal(QPointF(80, 10)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&button, &move);
    EXPECT_FALSE(button.down);
    EXPECT_EQ(at(picture(), 25, 15), QColor(Qt::green));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 10));
    // Leaving lifts the button but does not cancel the press, so a release outside still clicks
    // once.
    EXPECT_EQ(sounds(), std::vector<int>{1});
}

TEST_F(PanelsButton, RefusedPressGetsNoRelease)
{
    // The owner refuses the press, so the release that follows must make no sound.
    button.onPress = [](QPoint) { return false; };
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(PanelsButton, PointsWithTheFingerAndTakesNoFocus)
{
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    // A click on the button must not take the keyboard focus from the widget that has it.
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

}  // namespace
