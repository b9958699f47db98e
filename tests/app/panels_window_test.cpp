// The panels inside the real main window: the View toggles, their places, and when
// their texts are renewed.
#include "shell_fixture.h"

#include <QPointer>

#include "core/key_helper.h"
#include "engine/calculator.h"
#include "panels/memory_container.h"
#include "panels/memory_list.h"
#include "panels/tape_container.h"

namespace {

// The panels are fetched through getInstance() at each use and never stored here, so a test that
// deletes one gets its replacement.
class PanelsWindow : public ShellTest {
protected:
    static TapeContainer* tape() { return TapeContainer::getInstance(); }
    static MemoryContainer* memory() { return MemoryContainer::getInstance(); }
    // Row 3 of the stack list shows Stk[1], as the first test below relies on.
    static QString stackX() { return memory()->lbStk()->model()->index(3, 1).data().toString(); }
    QSize content() const { return window()->centralWidget()->size(); }
};

// A shared panel that is deleted is made anew by the next request, never handed out
// dangling.
TEST_F(PanelsWindow, ADeletedSharedPanelIsMadeAnew)
{
    // A QPointer turns null when its object is deleted, so these are compared before the deletes.
    QPointer<TapeContainer> firstTape = tape();
    QPointer<MemoryContainer> firstMemory = memory();
    EXPECT_EQ(tape(), firstTape.data());
    EXPECT_EQ(memory(), firstMemory.data());
    Global_Variables::objTape = firstTape;
    // Deleting the panel that objTape points at must put the null tape in its place, or the next
    // PrintKey through it would use freed memory.
    delete firstTape.data();
    delete firstMemory.data();
    EXPECT_EQ(Global_Variables::objTape, &Global_Variables::detail::nullTape);

    tape()->PrintKey("[ 1 ]", " 1.00");
    EXPECT_EQ(tape()->tape().rowList().size(), 1u);
    Calculator::Stk[1] = 7;
    memory()->refresh();
    EXPECT_EQ(stackX(), QString(" 7.00"));
}

TEST_F(PanelsWindow, ViewTogglesPlaceThePanelsAndRelayTheLists)
{
    start();
    EXPECT_FALSE(tape()->isVisibleTo(window()));
    EXPECT_FALSE(memory()->isVisibleTo(window()));

    choose("mViewTape");
    choose("mViewMem");
    QApplication::processEvents();
    // The tape adds its 250 to the width, 720 + 250, while the memory pane takes the lowest 300 of
    // the height, from 420 to 720.
    EXPECT_EQ(content(), QSize(970, 720));
    EXPECT_TRUE(tape()->isVisibleTo(window()));
    EXPECT_TRUE(memory()->isVisibleTo(window()));
    EXPECT_EQ(tape()->geometry(), QRect(720, 0, 250, 720));
    EXPECT_EQ(memory()->geometry(), QRect(0, 420, 720, 300));
    // 720 * 290 / 850 = 245.6: columns of 245, 230 and 245.
    EXPECT_EQ(memory()->lbReg()->geometry(), QRect(485, 20, 225, 270));
    EXPECT_EQ(memory()->lbStk()->geometry(), QRect(255, 20, 210, 125));
    EXPECT_EQ(tape()->lbList()->geometry(), QRect(5, 20, 240, 650));

    choose("mViewSmall");
    QApplication::processEvents();
    EXPECT_EQ(content(), QSize(850, 650));
    EXPECT_EQ(tape()->geometry(), QRect(600, 0, 250, 350));
    // Here the memory pane runs under the tape as well, across 600 + 250 = 850, and the tape ends
    // at 350 where the pane begins.
    EXPECT_EQ(memory()->geometry(), QRect(0, 350, 850, 300));
    EXPECT_EQ(memory()->lbReg()->geometry(), QRect(570, 20, 270, 270));

    // The same choices again switch both panels off.
    choose("mViewTape");
    choose("mViewMem");
    QApplication::processEvents();
    EXPECT_FALSE(tape()->isVisibleTo(window()));
    EXPECT_FALSE(memory()->isVisibleTo(window()));
}

TEST_F(PanelsWindow, ShowingThePaneRenewsItsTexts)
{
    start();
    keys("5 ENTER");
    EXPECT_EQ(stackX(), QString(" 0.00"));  // hidden: nothing renewed
    choose("mViewMem");
    // No key came in between: showing the pane is what reads the stack anew.
    EXPECT_EQ(stackX(), QString(" 5.00"));
    keys("6");
    EXPECT_EQ(stackX(), QString(" 6.00"));
}

TEST_F(PanelsWindow, TheWindowsOwnResizeKeepsTheScale)
{
    start();
    choose("mViewTape");
    choose("mViewMem");
    QTest::qWait(300);  // past the end-of-resize step
    // Showing the panels widens the window from code. Treated as a user's resize, that would alter
    // the scale once the wait is over.
    EXPECT_EQ(Global_Variables::scrScale, 0.3);
    EXPECT_EQ(content(), QSize(970, 720));
}

}  // namespace
