#include <QClipboard>

#include "core/key_helper.h"
#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "panels/memory_list.h"
#include "panels_fixture.h"

namespace {

using Calculator::Nj;
using Calculator::PrgLst;
using Calculator::StoReg;

// The offscreen platform cannot grab the keyboard for a popup nor raise it; those two
// notices are the platform's, not ours.
QtMessageHandler previousHandler = nullptr;

// Drops messages by their opening words and passes the others on, so real warnings still reach the
// test output. With no earlier handler to call, it formats the message and writes it to stderr
// itself.
void dropPopupNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Extends PanelTest with a menu driver that answers popups, and with a message filter that lasts
// for the length of one test.
class PanelsMenu : public PanelTest {
protected:
    MenuDriver menu;

    void SetUp() override
    {
        // The filter goes in before the base set-up so that notices from that stage are covered
        // too. The returned handler is kept for forwarding and for putting back later.
        previousHandler = qInstallMessageHandler(dropPopupNotices);
        PanelTest::SetUp();
        memory->Event_Open();
        memory->show();
    }

    void TearDown() override
    {
        // The reverse of SetUp(): the filter stays active while the base class tears down, and the
        // earlier handler returns only after that.
        PanelTest::TearDown();
        qInstallMessageHandler(previousHandler);
    }

    // Clicks a row and answers its menu with this caption (empty: Escape).
    void click(MemoryList* list, int row, const QString& caption = {})
    {
        // Cleared on each call, so opened tells about this click alone and not about a menu from
        // an earlier one.
        menu.opened = false;
        // The answer has to be in place before the click, because the menu opens while the click
        // is being handled.
        menu.choose(caption);
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QCoreApplication::processEvents();  // a click that opened no menu leaves its answer unused
    }

    // Register k gets the value 10k and the count k + 100. Both differ from register to register,
    // so a shift by one row is visible: R5 holds 50 and 105, R6 holds 60 and 106.
    static void numberRegisters()
    {
        for (int k = 0; k < Calculator::kRegisterCount; ++k) {
            StoReg[std::size_t(k)] = k * 10;
            Nj[std::size_t(k)] = k + 100;
        }
    }
};

TEST_F(PanelsMenu, RegisterMenuOffersItsCommandsAndHandsTheFocusBack)
{
    click(memory->lbReg(), 4);
    EXPECT_TRUE(menu.opened);
    // The captions are compared in order, with "-" standing for a separator.
    EXPECT_EQ(menu.seen, (QStringList{"Insert", "Delete", "-", "Copy", "Paste", "Clear", "-", "Load File...",
                                      "Save File...", "-", "Reset Registers"}));
    // One hand-back is expected although the menu was dismissed without a choice.
    EXPECT_EQ(host.focusCalls, 1);
    EXPECT_EQ(memory->lbReg()->selectedRow(), 4);
}

TEST_F(PanelsMenu, ClickOnTheSelectedRowOnlyClearsTheSelection)
{
    click(memory->lbReg(), 4);
    // The second click on the row finds it selected: it clears the selection, opens no menu and
    // leaves the focus count at 1. The third click starts afresh.
    click(memory->lbReg(), 4);
    EXPECT_FALSE(menu.opened);
    EXPECT_EQ(memory->lbReg()->selectedRow(), -1);
    EXPECT_EQ(host.focusCalls, 1);
    click(memory->lbReg(), 4);
    EXPECT_TRUE(menu.opened);
    EXPECT_EQ(memory->lbReg()->selectedRow(), 4);
}

TEST_F(PanelsMenu, DismissedMenuLeavesTheEntryGoing)
{
    keys("12");
    // Taken after the keys, which renew the face themselves, so the comparison below sees only
    // what the click caused.
    const int updates = refreshingFace.updates;
    click(memory->lbStk(), 1);
    EXPECT_TRUE(menu.opened);
    // Dismissing the menu must not end number entry: the digits 12 are still open and further
    // digits may follow. The row stays selected all the same.
    EXPECT_TRUE(Calculator::bEdit);
    EXPECT_EQ(refreshingFace.updates, updates);
    EXPECT_EQ(memory->lbStk()->selectedRow(), 1);
}

// One command on one row. The check in expect runs after the click and reads the global registers.
struct RegisterCase {
    const char* caption;
    int row;
    std::function<void()> expect;
};

TEST_F(PanelsMenu, RegisterCommands)
{
    const RegisterCase cases[] = {
        {"Insert", 0,
         [] {
             // Insert puts X, here 7, into the clicked register with a count of 1 and moves the
             // rest down with their counts: R1 receives the old R0 (0 and 100), R99 the old R98
             // (980).
             EXPECT_EQ(StoReg[0], 7);
             EXPECT_EQ(Nj[0], 1);
             EXPECT_EQ(StoReg[1], 0);
             EXPECT_EQ(Nj[1], 100);
             EXPECT_EQ(StoReg[99], 980);  // the old R99 is lost
         }},
        {"Insert", 99,
         [] {
             // On the last register nothing can move down, so the insert simply replaces R99, and
             // R98 keeps its 980.
             EXPECT_EQ(StoReg[99], 7);
             EXPECT_EQ(StoReg[98], 980);
         }},
        {"Delete", 5,
         [] {
             // Delete closes the gap from below: R5 takes the 60 and 106 of R6, and R98 the 990 of
             // R99. The freed R99 gets 0 and a count of 1, and the registers above the clicked one
             // stay put.
             EXPECT_EQ(StoReg[5], 60);
             EXPECT_EQ(Nj[5], 106);
             EXPECT_EQ(StoReg[98], 990);
             EXPECT_EQ(StoReg[99], 0);
             EXPECT_EQ(Nj[99], 1);
             EXPECT_EQ(StoReg[4], 40);
         }},
        {"Delete", 99,
         [] {
             EXPECT_EQ(StoReg[99], 0);
             EXPECT_EQ(Nj[99], 1);
             EXPECT_EQ(StoReg[98], 980);
         }},
        {"Clear", 3,
         [] {
             // Clear zeroes the value only; the count keeps its 103, unlike after a delete or a
             // reset.
             EXPECT_EQ(StoReg[3], 0);
             EXPECT_EQ(Nj[3], 103);
         }},
        {"Copy", 3, [] { EXPECT_EQ(QApplication::clipboard()->text(), QString("30")); }},
        {"Reset Registers", 50,
         [] {
             for (int k = 0; k < 100; ++k) {
                 EXPECT_EQ(StoReg[std::size_t(k)], 0);
                 EXPECT_EQ(Nj[std::size_t(k)], 1);
             }
             // The reset covers the registers alone, so X still holds the 7 that was keyed in.
             EXPECT_EQ(Calculator::Stk[1], 7);
         }},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << " on " << c.row);
        numberRegisters();
        // Without this, a case on the row selected by the previous one would only deselect it and
        // no command would run.
        memory->lbReg()->setSelectedRow(-1);
        // Puts 7 in X for Insert and leaves number entry open, so that the check for an ended
        // entry below has something to end.
        keys("7 ENTER 7");
        const int updates = refreshingFace.updates;
        click(memory->lbReg(), c.row, c.caption);
        c.expect();
        // The closing steps: entry ended, the face renewed, the list with it.
        EXPECT_FALSE(Calculator::bEdit);
        EXPECT_TRUE(Calculator::bLift);
        EXPECT_EQ(refreshingFace.updates, updates + 1);
        // The list must show the register's new contents, so the expected text is formatted from
        // the value held now and not from the one before the command.
        EXPECT_EQ(memory->lbReg()->model()->index(c.row, 1).data().toString(),
                  QString::fromStdString(Global_Methods::Display(StoReg[std::size_t(c.row)])));
    }
}

TEST_F(PanelsMenu, PasteTakesOnlyAWholeNumber)
{
    // A refused text leaves the register at its 40. Blanks around the number and an exponent are
    // accepted; trailing letters, an empty clipboard and "inf" are not.
    struct Case {
        const char* clipboard;
        double value;
        bool refused;
    } cases[] = {
        {" 2.5 ", 2.5, false}, {"1e3", 1000, false}, {"12abc", 40, true}, {"", 40, true}, {"inf", 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        StoReg[4] = 40;
        sound.played.clear();
        memory->lbReg()->setSelectedRow(-1);
        QApplication::clipboard()->setText(c.clipboard);
        const int updates = refreshingFace.updates;
        click(memory->lbReg(), 4, "Paste");
        EXPECT_EQ(StoReg[4], c.value);
        // A refusal plays exactly one sound, number -1, and an accepted paste plays none. The face
        // is renewed once either way.
        EXPECT_EQ(sounds(), c.refused ? std::vector<int>{-1} : std::vector<int>{});
        EXPECT_EQ(refreshingFace.updates, updates + 1);
    }
}

TEST_F(PanelsMenu, FileCommandsGoToTheHostWithTheListsOwnGroup)
{
    click(memory->lbReg(), 1, "Load File...");
    click(memory->lbPrg(), 1, "Load File...");
    EXPECT_EQ(host.loads, 2);
    click(memory->lbReg(), 2, "Save File...");
    click(memory->lbPrg(), 2, "Save File...");
    click(memory->lbFin(), 1, "Save File...");
    click(memory->lbStk(), 1, "Save File...");
    // Each export names one group only, in the order of the clicks above: registers, program,
    // financial, stack.
    EXPECT_EQ(host.exports,
              (std::vector<MemoryGroups>{{.regs = true}, {.prgm = true}, {.fin = true}, {.stk = true}}));
}

TEST_F(PanelsMenu, ProgramClickMakesTheLineCurrentBeforeTheMenu)
{
    keys("12");
    click(memory->lbPrg(), 0);
    EXPECT_FALSE(menu.opened);  // already the current line
    EXPECT_TRUE(Calculator::bEdit);

    click(memory->lbPrg(), 5);
    EXPECT_TRUE(menu.opened);
    EXPECT_EQ(Calculator::prgLine, 5);
    EXPECT_FALSE(Calculator::bEdit);  // ended even though the menu was dismissed
    EXPECT_EQ(menu.seen, (QStringList{"Load File...", "Save File...", "-", "Insert Line", "Delete Line",
                                      "Clear Line", "-", "Reset Program"}));
    EXPECT_EQ(host.focusCalls, 1);

    click(memory->lbPrg(), 0);
    EXPECT_EQ(menu.seen, (QStringList{"Load File...", "Save File...", "-", "Reset Program"}));
}

TEST_F(PanelsMenu, ProgramClickInProgramModeDrawsTheNewLine)
{
    keys("f P/R ENTER ENTER");
    printing();
    // Emptied after the keys, so that only what the click draws is counted.
    refreshingFace.drawn.clear();
    click(memory->lbPrg(), 1);
    EXPECT_EQ(Calculator::prgLine, 1);
    // Has to stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(refreshingFace.drawn.size(), 1u);
    EXPECT_EQ(refreshingFace.drawn[0], Calculator::dspLine);
    // DisplayPrg, then the end of editing: the line goes onto the tape twice.
    ASSERT_EQ(tapeRows().size(), 2u);
    EXPECT_EQ(tapeRows()[0], tapeRows()[1]);
}

TEST_F(PanelsMenu, LineCommands)
{
    // The pairs in expect are spot checks of line and step, and prgLineAfter is the current line
    // once the command is done. Only Reset Program moves it, back to 0.
    struct Case {
        const char* caption;
        int line;
        std::vector<std::pair<int, std::string>> expect;
        std::int64_t prgLineAfter;
    } cases[] = {
        {"Insert Line", 2, {{1, "s1"}, {2, ""}, {3, "s2"}, {4, "43|33|012"}, {999, "s998"}}, 2},
        {"Insert Line", 999, {{998, "s998"}, {999, ""}}, 999},
        {"Delete Line", 2, {{1, "s1"}, {2, "43|33|012"}, {998, "s999"}, {999, ""}}, 2},
        {"Delete Line", 999, {{998, "s998"}, {999, ""}}, 999},
        {"Clear Line", 3, {{2, "s2"}, {3, ""}, {4, "s4"}}, 3},
        {"Reset Program", 3, {{0, ""}, {1, ""}, {999, ""}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << " on " << c.line);
        for (int k = 1; k < 1000; ++k)
            PrgLst[std::size_t(k)] = "s" + std::to_string(k);
        PrgLst[3] = "43|33|012";  // a GTO keeps its target
        // Makes the clicked line differ from the current one; a click on the current line opens no
        // menu and the command would not run.
        Calculator::prgLine = 0;
        click(memory->lbPrg(), c.line, c.caption);
        for (const auto& [line, step] : c.expect)
            EXPECT_EQ(PrgLst[std::size_t(line)], step) << line;
        EXPECT_EQ(Calculator::prgLine, c.prgLineAfter);
    }
}

TEST_F(PanelsMenu, LineCommandsWaitForAValidCurrentLine)
{
    PrgLst[4] = "36";
    menu.beforeChoice = [] { Calculator::prgLine = 0; };  // a run ended while the menu was open
    click(memory->lbPrg(), 4, "Clear Line");
    EXPECT_EQ(PrgLst[4], "36");
    EXPECT_TRUE(Calculator::bLift);
}

TEST_F(PanelsMenu, FinancialCommands)
{
    keys("30 n 6 i 100 PV");
    // The clicked row does not matter for x12: from the FV row it multiplies n by 12 (30 to 360)
    // and divides the rate by 12 (6 to 0.5), leaving FV and X untouched.
    click(memory->lbFin(), 4, "x12");
    EXPECT_EQ(menu.seen, (QStringList{"Copy", "Paste", "Clear", "-", "x12", "÷12", "-", "Load File...",
                                      "Save File...", "-", "Reset Financial"}));
    EXPECT_EQ(Calculator::Fin->N, 360);
    EXPECT_EQ(Calculator::Fin->xI, 0.5);
    EXPECT_EQ(Calculator::Fin->FV, 0);
    EXPECT_EQ(Calculator::Stk[1], 100);
    click(memory->lbFin(), 0, "÷12");
    EXPECT_EQ(Calculator::Fin->N, 30);
    EXPECT_EQ(Calculator::Fin->xI, 6);
    // Row 0 is still selected from the click before, so a second click there would only deselect
    // it.
    memory->lbFin()->setSelectedRow(-1);
    click(memory->lbFin(), 0, "÷12");
    // Dividing again gives 30 / 12 = 2.5 and raises the rate from 6 to 72, the number copied next.
    EXPECT_EQ(Calculator::Fin->N, 2.5);

    click(memory->lbFin(), 1, "Copy");
    // Copy hands over the plain number, without the decimals and percent sign that the list shows.
    EXPECT_EQ(QApplication::clipboard()->text(), QString("72"));
    QApplication::clipboard()->setText("1.25");
    click(memory->lbFin(), 3, "Paste");
    EXPECT_EQ(Calculator::Fin->PMT, 1.25);
    click(memory->lbFin(), 2, "Clear");
    EXPECT_EQ(Calculator::Fin->PV, 0);

    // Begin and Group are set away from their reset values to tell them apart: Reset Financial
    // puts Group back to 1 but keeps the payment mode in Begin.
    Calculator::Fin->Begin = true;
    Calculator::Fin->Group = 12;
    memory->lbFin()->setSelectedRow(-1);
    click(memory->lbFin(), 0, "Reset Financial");
    EXPECT_EQ(Calculator::Fin->N, 0);
    EXPECT_EQ(Calculator::Fin->xI, 0);
    EXPECT_EQ(Calculator::Fin->PMT, 0);
    EXPECT_EQ(Calculator::Fin->Group, 1);
    EXPECT_TRUE(Calculator::Fin->Begin);
    EXPECT_EQ(memory->lbFin()->model()->index(1, 1).data().toString(), QString(" 0.00%"));
}

TEST_F(PanelsMenu, StackCommands)
{
    auto start = [] { Calculator::Stk = {9, 1, 2, 3, 4}; };  // LSTx, X, Y, Z, T
    using Stack = std::array<double, 5>;
    struct Case {
        const char* caption;
        int row;
        Stack after;
    } cases[] = {
        {"↑Roll Up", 0, {9, 4, 1, 2, 3}}, {"↓Roll Down", 4, {9, 2, 3, 4, 1}},  {"Clear", 4, {0, 1, 2, 3, 4}},
        {"Clear", 0, {9, 1, 2, 3, 0}},    {"Reset Stack", 2, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        start();
        memory->lbStk()->setSelectedRow(-1);
        click(memory->lbStk(), c.row, c.caption);
        EXPECT_EQ(Calculator::Stk, c.after);
        EXPECT_EQ(menu.seen, (QStringList{"Copy", "Paste", "Clear", "-", "↑Roll Up", "↓Roll Down", "-",
                                          "Load File...", "Save File...", "-", "Reset Stack"}));
    }
    EXPECT_EQ(memory->lbStk()->model()->index(3, 0).data().toString(), QString("X↑"));

    // Paste replaces the clicked register alone: the stack never lifts, whatever
    // the lift state, and LSTx changes only on its own row.
    struct PasteCase {
        int row;
        bool lift;
        Stack after;
    } pastes[] = {
        {3, true, {9, 5, 2, 3, 4}},  {3, false, {9, 5, 2, 3, 4}}, {2, true, {9, 1, 5, 3, 4}},
        {0, false, {9, 1, 2, 3, 5}}, {4, true, {5, 1, 2, 3, 4}},  {4, false, {5, 1, 2, 3, 4}},
    };
    for (const PasteCase& c : pastes) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.lift ? ", lift on" : ", lift off"));
        start();
        // Set after start() and right before the click, so each paste runs with the lift state its
        // case names.
        Calculator::bLift = c.lift;
        memory->lbStk()->setSelectedRow(-1);
        QApplication::clipboard()->setText("5");
        click(memory->lbStk(), c.row, "Paste");
        EXPECT_EQ(Calculator::Stk, c.after);
    }
    memory->lbStk()->setSelectedRow(-1);
    click(memory->lbStk(), 4, "Copy");
    EXPECT_EQ(QApplication::clipboard()->text(), QString("5"));
}

TEST_F(PanelsMenu, CommandsActWhileOff)
{
    StoReg[2] = 5;
    // Brings the 5 into the list while the calculator is still on, giving the later check an old
    // text to find.
    memory->refresh();
    Global_Variables::bOFF = true;
    click(memory->lbReg(), 2, "Clear");
    EXPECT_EQ(StoReg[2], 0);
    // The command changes the register even when off, but the list is not renewed, so it still
    // shows the 5.00 from before.
    EXPECT_EQ(memory->lbReg()->model()->index(2, 1).data().toString(), QString(" 5.00"));
}

}  // namespace
