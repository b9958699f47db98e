// The main window on real screens with a window manager: after every size command
// and at start-up, its frame, title bar and menu lie inside the area for windows.
#include <QAction>
#include <QElapsedTimer>
#include <sstream>
#include <tuple>

#include "desktop_fixture.h"

namespace {

std::string text(const QRect& r)
{
    std::ostringstream out;
    out << r.width() << "x" << r.height() << (r.x() < 0 ? "" : "+") << r.x() << (r.y() < 0 ? "" : "+")
        << r.y();
    return out.str();
}

}  // namespace

// A screen size in the tests' names and messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
QT_END_NAMESPACE

namespace {

const char* const kSizeCommands[] = {"mViewSmall", "mViewMedium", "mViewLarge",  "mViewFull",
                                     "mViewPlus5", "mViewPlus5",  "mViewMinus5", "mViewSmall"};

}  // namespace

class WindowPlaceTest : public DesktopTest {
protected:
    // The frame once it has kept still for longer than the window's own re-layout
    // after a size it did not ask for.
    QRect settledFrame()
    {
        QRect last = x.frameOf(window()->winId());
        QElapsedTimer still, total;
        still.start();
        total.start();
        while (still.elapsed() < 400 && total.elapsed() < 5000) {
            pump(30);
            const QRect now = x.frameOf(window()->winId());
            if (now != last)
                still.restart();
            last = now;
        }
        return last;
    }

    void expectInside(const std::string& after)
    {
        const QRect frame = settledFrame();
        const QRect area = x.workArea();
        EXPECT_TRUE(area.contains(frame)) << after << ": frame " << text(frame) << " outside " << text(area);
        EXPECT_GT(frame.height(), window()->height()) << "the window manager drew no title bar";
    }
};

class ViewSizeTest : public WindowPlaceTest, public ::testing::WithParamInterface<std::tuple<QSize, bool>> {};

TEST_P(ViewSizeTest, EverySizeKeepsTheWindowInside)
{
    const auto& [screen, panels] = GetParam();
    startApp(screen, panels ? R"({"WTape":true,"WStkFin":true})" : QByteArray());
    expectInside("start-up");
    for (const char* command : kSizeCommands) {
        choose(command);
        expectInside(command);
    }
    saveScreen(QStringLiteral("sizes-%1x%2-%3")
                   .arg(screen.width())
                   .arg(screen.height())
                   .arg(panels ? "panels" : "face"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewSizeTest,
                         ::testing::Combine(::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                                            ::testing::Bool()),
                         [](const auto& row) {
                             const QSize s = std::get<0>(row.param);
                             return std::to_string(s.width()) + "x" + std::to_string(s.height()) +
                                    (std::get<1>(row.param) ? "WithPanels" : "FaceOnly");
                         });

TEST_F(WindowPlaceTest, StartsInsideAtAStoredScaleOfTwo)
{
    startApp({1024, 768}, R"({"WScale":2.0})");
    saveScreen(QStringLiteral("start-scale-2"));
    expectInside("start-up at scale 2.0");
}
