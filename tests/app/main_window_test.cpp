// The main window on the real start: layout, resizing, focus and the key field.
#include "shell_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QResizeEvent>

#include "face/calc_container.h"
#include "panels/memory_container.h"
#include "panels/tape_container.h"

class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, OpensAtTheSavedScaleClampedAndCentred)
{
    writeUserFile("Settings.txt", R"({"WScale":1.7})");
    start();
    EXPECT_EQ(Global_Variables::scrScale, 1.0);
    EXPECT_EQ(CalcContainer::getInstance()->size(), QSize(2400, 1400));
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Ombrix-Q7X Kestro"));
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(MainWindowTest, LayoutTableOnTheRealWindow)
{
    start();
    struct Case {
        double scale;
        bool tape, mem;
        QSize content;
        QRect tapeRect, memRect;
    };
    const Case cases[] = {
        {0.3, false, false, QSize(720, 420), {}, {}},
        {0.3, true, true, QSize(970, 720), QRect(720, 0, 250, 720), QRect(0, 420, 720, 300)},
        {0.25, true, true, QSize(850, 650), QRect(600, 0, 250, 350), QRect(0, 350, 850, 300)},
        {0.3, true, false, QSize(970, 420), QRect(720, 0, 250, 420), {}},
        {0.3, false, true, QSize(720, 720), {}, QRect(0, 420, 720, 300)},
    };
    for (const Case& c : cases) {
        Global_Variables::scrScale = c.scale;
        Global_Variables::bWinTape = c.tape;
        Global_Variables::bWinMem = c.mem;
        window()->UpdateLayout();
        QApplication::processEvents();
        EXPECT_EQ(window()->centralWidget()->size(), c.content) << c.scale << c.tape << c.mem;
        EXPECT_EQ(TapeContainer::getInstance()->isVisibleTo(window()), c.tape);
        EXPECT_EQ(MemoryContainer::getInstance()->isVisibleTo(window()), c.mem);
        if (c.tape) {
            EXPECT_EQ(TapeContainer::getInstance()->geometry(), c.tapeRect);
        }
        if (c.mem) {
            EXPECT_EQ(MemoryContainer::getInstance()->geometry(), c.memRect);
        }
        EXPECT_EQ(Global_Variables::scrScale, c.scale) << "the program's own sizing keeps the scale";
    }
}

TEST_F(MainWindowTest, DraggingScalesTheFaceAndTheWindowFollowsAfterwards)
{
    start();
    const int menu = window()->size().height() - window()->centralWidget()->height();
    window()->resize(1000, 700 + menu);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Global_Variables::scrScale, 1000.0 / 2400);
    EXPECT_EQ(CalcContainer::getInstance()->size(), QSize(1000, 583));
    // 150 ms after the last resize the window takes the face's size.
    QTRY_COMPARE_WITH_TIMEOUT(window()->centralWidget()->size(), QSize(1000, 583), 2000);
    EXPECT_DOUBLE_EQ(Global_Variables::scrScale, 1000.0 / 2400);

    // A drag away and back to the size the program had set is the user's: the
    // rule applies to where the drag ended (1000 x 583 is wider than 12:7), not
    // to the size passed on the way.
    const QSize set = window()->size();
    window()->resize(1200, 800 + menu);
    QApplication::processEvents();
    window()->resize(set);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Global_Variables::scrScale, 583.0 / 1400);
    QTest::qWait(300);
    EXPECT_EQ(window()->centralWidget()->size(), QSize(999, 583));
}

TEST_F(MainWindowTest, FocusStaysOnTheKeyField)
{
    start();
    window()->activateWindow();
    QApplication::setActiveWindow(window());
    QTRY_VERIFY_WITH_TIMEOUT(keyField()->hasFocus(), 2000);
    // A child that would take the focus hands it back.
    auto* other = new QWidget(window()->centralWidget());
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    EXPECT_TRUE(keyField()->hasFocus());
    // Tab is a calculator key (x<>y), not a focus move.
    Calculator::Stk[1] = 1;
    Calculator::Stk[2] = 2;
    QTest::keyClick(keyField(), Qt::Key_Tab);
    EXPECT_TRUE(keyField()->hasFocus());
    EXPECT_EQ(Calculator::Stk[1], 2);
}

// Renders the window as it opens, with both panels, into the build folder for a look.
TEST_F(MainWindowTest, RendersFaceAndPanelsBelowTheMenuBar)
{
    writeUserFile("Settings.txt", R"({"WScale":0.3,"WTape":true,"WStkFin":true})");
    start();
    QApplication::processEvents();
    const QImage shot = window()->grab().toImage();
    shot.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../main_window.png")));
    const int menu = window()->menuBar()->height();
    EXPECT_GT(menu, 10);
    EXPECT_EQ(shot.size(), QSize(970, 720 + menu) * window()->devicePixelRatio());
    EXPECT_EQ(window()->centralWidget()->geometry().top(), menu);
    EXPECT_EQ(CalcContainer::getInstance()->mapTo(window(), QPoint(0, 0)), QPoint(0, menu));
}
