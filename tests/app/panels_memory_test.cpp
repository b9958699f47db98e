/*
 * Tests what the memory panel shows for the program, register, stack and financial lists: cell
 * texts, colours, alignment, geometry, text cutting, scrolling and focus. The fixture opens and
 * shows the panel, then a test changes the calculator through key sequences or by writing the
 * engine's global state, and reads the result from the list models or from grabbed pixels. After a
 * direct write to that state, refresh() has to run before the texts follow. The current program
 * line's colour needs no such call, because it is looked up when the rows are painted. Layout
 * tests resize the panel and call UpdLayout() before measuring.
 */
#include <QFontDatabase>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/key_helper.h"
#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/program_text.h"
#include "engine/settings_vars.h"
#include "panels/filled_rect.h"
#include "panels/memory_list.h"
#include "panels_fixture.h"

namespace {

// Adds an opened and visible memory panel to PanelTest, with two helpers that read a list the way
// a user sees it: by its text and by its painted colour.
class PanelsMemory : public PanelTest {
protected:
    // The base set-up has to come first, since the lines after it use the panel through the memory
    // pointer.
    void SetUp() override
    {
        PanelTest::SetUp();
        memory->Event_Open();
        memory->show();
    }

    // Reads the display role, so the result is the formatted text and not the number behind it. A
    // cell without text gives an empty QString.
    static QString text(MemoryList* list, int row, int column)
    {
        return list->model()->index(row, column).data().toString();
    }

    // The colour in the middle of a row, away from the text.
    static QColor rowColour(MemoryList* list, int row)
    {
        // The grab covers only what the viewport shows, so the row must be scrolled into view
        // before its rectangle is taken. Row 99 of the registers, for example, would otherwise lie
        // outside the picture.
        list->scrollTo(list->model()->index(row, 0));
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        // visualRect() answers in viewport coordinates, which is why the viewport is grabbed and
        // not the list with its frame.
        return list->viewport()->grab().toImage().pixelColor(cell.left() + 2, cell.center().y());
    }
};

TEST_F(PanelsMemory, RowsExistBeforeTheOpenAndNeverChangeInNumber)
{
    // A container of its own, because the fixture's panel has already been opened and could not
    // show what refresh() does before Event_Open().
    MemoryContainer early;
    Calculator::StoReg[99] = 7;
    early.refresh();  // the start-up's renewal before the window embeds the panel
    EXPECT_EQ(text(early.lbReg(), 99, 1), QString(" 7.00"));
    EXPECT_EQ(text(early.lbStk(), 0, 1), QString(" 0.00"));
    // Opening twice must leave the row counts as they are: a second open that appended rows would
    // give 2000 program lines or 200 registers.
    early.Event_Open();
    early.Event_Open();
    EXPECT_EQ(early.lbPrg()->model()->rowCount(), 1000);
    EXPECT_EQ(early.lbReg()->model()->rowCount(), 100);
    EXPECT_EQ(early.lbStk()->model()->rowCount(), 5);
    EXPECT_EQ(early.lbFin()->model()->rowCount(), 5);
}

TEST_F(PanelsMemory, TextsAfterAReset)
{
    // The labels stand in row order, top to bottom. X is the fourth row, and its arrow shows that
    // the stack lift is on, which is the state after a reset.
    const char* stk[] = {"T", "Z", "Y", "X↑", "Lst"};
    const char* fin[] = {"n", "i%", "PV", "PMT", "FV"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(text(memory->lbStk(), row, 0), QString(stk[row]));
        EXPECT_EQ(text(memory->lbStk(), row, 1), QString(" 0.00"));
        EXPECT_EQ(text(memory->lbFin(), row, 0), QString(fin[row]));
        EXPECT_EQ(text(memory->lbFin(), row, 1), QString(row == 1 ? " 0.00%" : " 0.00"));
    }
    // One-digit and two-digit register numbers and both ends of the range. Column 2 holds the
    // register's count from Nj, which is 1 after a reset and not 0.
    for (int reg : {0, 9, 10, 99}) {
        EXPECT_EQ(text(memory->lbReg(), reg, 0), QString::number(reg));
        EXPECT_EQ(text(memory->lbReg(), reg, 1), QString(" 0.00"));
        EXPECT_EQ(text(memory->lbReg(), reg, 2), QString("1"));
    }
    EXPECT_EQ(text(memory->lbPrg(), 0, 0), QString(" "));
    EXPECT_EQ(text(memory->lbPrg(), 0, 1), QString("000 ->"));
    for (int line : {1, 7, 999}) {
        EXPECT_EQ(text(memory->lbPrg(), line, 0), QString());
        EXPECT_EQ(text(memory->lbPrg(), line, 1), QString("%1,").arg(line, 3, 10, QChar('0')));
    }
}

TEST_F(PanelsMemory, TextsFollowTheKeys)
{
    keys("2 ENTER 1 Σ+ 4 ENTER 2 Σ+");
    // The pairs are (x=1, y=2) and (x=2, y=4). R1 to R6 then hold n = 2, Σx = 3, Σx² = 1+4 = 5, Σy
    // = 6, Σy² = 4+16 = 20 and Σxy = 2+8 = 10.
    const char* sums[] = {" 2.00", " 3.00", " 5.00", " 6.00", " 20.00", " 10.00"};
    for (int reg = 1; reg <= 6; ++reg)
        EXPECT_EQ(text(memory->lbReg(), reg, 1), QString(sums[reg - 1])) << reg;
    // Σ+ turns the stack lift off, so the X row loses its arrow. Storing PV further down turns the
    // lift on again and the arrow comes back.
    EXPECT_EQ(text(memory->lbStk(), 3, 0), QString("X"));

    keys("30 n 6 i 5 CHS PV");
    EXPECT_EQ(text(memory->lbFin(), 0, 1), QString(" 30.00"));
    EXPECT_EQ(text(memory->lbFin(), 1, 1), QString(" 6.00%"));
    // The minus sign takes the place of the leading blank that positive values carry, so the
    // digits stay in line.
    EXPECT_EQ(text(memory->lbFin(), 2, 1), QString("-5.00"));
    EXPECT_EQ(text(memory->lbStk(), 3, 0), QString("X↑"));

    keys("f P/R ENTER");
    EXPECT_EQ(text(memory->lbPrg(), 1, 0), QString("[ ENTER ]"));
    EXPECT_EQ(text(memory->lbPrg(), 1, 1), QString("001,       36"));
    // A changed step is rewritten, an emptied line loses its texts.
    Calculator::PrgLst[1] = "43|33|012";
    // The step was written straight into PrgLst, not keyed in, so the list learns of it only
    // through this call.
    memory->refresh();
    EXPECT_EQ(text(memory->lbPrg(), 1, 0), QString::fromStdString(Calculator::CodeToKeySeq("43|33|012")));
    EXPECT_EQ(text(memory->lbPrg(), 1, 1), "001," + QString::fromStdString(Global_Methods::PrgmDisplay(1)));
    // An empty string marks a line without a step. Both columns must go back to their empty form,
    // with the line number left standing.
    Calculator::PrgLst[1].clear();
    memory->refresh();
    EXPECT_EQ(text(memory->lbPrg(), 1, 0), QString());
    EXPECT_EQ(text(memory->lbPrg(), 1, 1), QString("001,"));
}

// Each row shows its own register: no two rows share a value here.
TEST_F(PanelsMemory, EveryRowShowsItsOwnRegister)
{
    // The stack list runs against the array: row r shows Stk[4 - r]. Row 0 is T from Stk[4], row 3
    // is X from Stk[1] and row 4 is LSTx from Stk[0].
    Calculator::Stk = {9, 1, -2.5, 3000, 0.04};  // LSTx, X, Y, Z, T
    Calculator::Fin->N = 360;
    Calculator::Fin->xI = 0.5;
    Calculator::Fin->PV = -100000;
    Calculator::Fin->PMT = 599.55;
    Calculator::Fin->FV = 12.345;
    // clang-format off
    struct Register {
        // The index is both the position in StoReg and Nj and the row in the list. The value and
        // count differ in each entry, so a swapped row or column shows up.
        int index;
        double value;
        int count;
        const char* shown;
    } registers[] = {
        {0, 7, 1, " 7.00"}, {9, -9.5, 2, "-9.50"}, {10, 10.25, 3, " 10.25"}, {99, 99.99, 12, " 99.99"},
    };
    // clang-format on
    for (const Register& r : registers) {
        Calculator::StoReg[std::size_t(r.index)] = r.value;
        Calculator::Nj[std::size_t(r.index)] = r.count;
    }
    // One renewal after all the writes has to bring the stack, financial and register lists up to
    // date together.
    memory->refresh();

    // The expected texts use two decimals, a comma between thousands and a percent sign for the
    // rate only. FV is stored as 12.345 and shown rounded as 12.35.
    struct Row {
        MemoryList* list;
        int row;
        const char* label;
        const char* value;
    } rows[] = {
        {memory->lbStk(), 0, "T", " 0.04"},     {memory->lbStk(), 1, "Z", " 3,000.00"},
        {memory->lbStk(), 2, "Y", "-2.50"},     {memory->lbStk(), 3, "X↑", " 1.00"},
        {memory->lbStk(), 4, "Lst", " 9.00"},   {memory->lbFin(), 0, "n", " 360.00"},
        {memory->lbFin(), 1, "i%", " 0.50%"},   {memory->lbFin(), 2, "PV", "-100,000.00"},
        {memory->lbFin(), 3, "PMT", " 599.55"}, {memory->lbFin(), 4, "FV", " 12.35"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(text(r.list, r.row, 0), QString(r.label));
        EXPECT_EQ(text(r.list, r.row, 1), QString(r.value));
    }
    for (const Register& r : registers) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(text(memory->lbReg(), r.index, 0), QString::number(r.index));
        EXPECT_EQ(text(memory->lbReg(), r.index, 1), QString(r.shown));
        EXPECT_EQ(text(memory->lbReg(), r.index, 2), QString::number(r.count));
    }
    // R1 was left out above and has to keep its zero; a value spilling over from a neighbouring
    // register would show here.
    EXPECT_EQ(text(memory->lbReg(), 1, 1), QString(" 0.00")) << "a register given nothing";
}

TEST_F(PanelsMemory, HiddenPaneKeepsItsLastTexts)
{
    // With this flag off, keys still change the calculator but leave the pane's lists alone. X
    // holds 5 after the keys, while its row still shows the text from before.
    Global_Variables::bWinMem = false;
    keys("5 ENTER");
    EXPECT_EQ(text(memory->lbStk(), 3, 1), QString(" 0.00"));
}

// Keys and settings changed while the pane was hidden show as soon as it shows.
TEST_F(PanelsMemory, ShowingThePaneRenewsIt)
{
    // The pane is really hidden here, not only flagged as such, so that the later show() is a
    // change of visibility and can start the renewal.
    memory->hide();
    Global_Variables::bWinMem = false;
    keys("360 n");
    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    Settings_Vars::nDecs = 4;
    // The old text is checked first; without that, a list renewed by the keys would make the check
    // after show() prove nothing.
    EXPECT_EQ(text(memory->lbFin(), 0, 1), QString(" 0.00"));
    memory->show();
    // No refresh() is called here: show() alone brings in both the new value and the new number
    // format, four decimals after a comma. Register 0 never changed its value, yet its text must
    // be rewritten too.
    EXPECT_EQ(text(memory->lbFin(), 0, 1), QString(" 360,0000"));
    EXPECT_EQ(text(memory->lbStk(), 3, 1), QString(" 360,0000"));
    EXPECT_EQ(text(memory->lbReg(), 0, 1), QString(" 0,0000"));
}

TEST_F(PanelsMemory, SelectedRowAndCurrentLineAreBlue)
{
    const QColor blue(0, 0, 200);
    const QColor dsp = Global_Variables::colorDsp;
    EXPECT_EQ(rowColour(memory->lbReg(), 12), dsp);
    memory->lbReg()->setSelectedRow(12);
    EXPECT_EQ(rowColour(memory->lbReg(), 12), blue);
    EXPECT_EQ(rowColour(memory->lbReg(), 11), dsp);

    EXPECT_EQ(rowColour(memory->lbPrg(), 0), blue);
    memory->lbPrg()->setSelectedRow(3);
    EXPECT_EQ(rowColour(memory->lbPrg(), 3), dsp);
    // A plain write to the engine's variable, with no refresh() after it: the grab in rowColour()
    // repaints the rows, and painting looks up the current line.
    Calculator::prgLine = 2;
    EXPECT_EQ(rowColour(memory->lbPrg(), 2), blue);
    EXPECT_EQ(rowColour(memory->lbPrg(), 0), dsp);

    Global_Variables::colorDsp = QColor(60, 70, 50);
    // The lists are told to repaint after the global display colour changes; their texts need no
    // renewal for that.
    memory->repaintRows();
    EXPECT_EQ(rowColour(memory->lbStk(), 0), QColor(60, 70, 50));
}

TEST_F(PanelsMemory, AlignmentAndTheBoldXRow)
{
    // The role carries vertical flags as well. The mask drops them, so that only the horizontal
    // part is compared.
    auto alignment = [](MemoryList* list, int column) {
        return list->model()->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(memory->lbReg(), 2), Qt::AlignHCenter);
    EXPECT_EQ(alignment(memory->lbPrg(), 0), Qt::AlignHCenter);
    EXPECT_EQ(alignment(memory->lbPrg(), 1), Qt::AlignLeft);
    EXPECT_EQ(alignment(memory->lbStk(), 1), Qt::AlignRight);
    EXPECT_EQ(alignment(memory->lbFin(), 1), Qt::AlignRight);
    // Row 3 is X. Its label and its value are both bold, while the Y row above it stays normal in
    // both columns.
    for (int column : {0, 1}) {
        EXPECT_TRUE(memory->lbStk()->model()->index(3, column).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_FALSE(memory->lbStk()->model()->index(2, column).data(Qt::FontRole).value<QFont>().bold());
    }
}

TEST_F(PanelsMemory, LayoutFollowsTheWidth)
{
    // p is the expected width of each outer column, the panel width times 290/850 with the
    // fraction dropped. For 600 this is 204.7, so 204; for 2400 it is 818.8, so 818.
    struct Case {
        int width;
        int p;
    } cases[] = {{850, 290}, {600, 204}, {2400, 818}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        memory->resize(c.width, 300);
        memory->UpdLayout();
        // The middle column takes what the two outer ones leave: 270 at a width of 850 and 192 at
        // 600. The rounding losses end up here, so the three columns cover the panel without a
        // gap.
        const int w = c.width, p = c.p, mid = w - 2 * p;
        EXPECT_EQ(memory->bckPrg()->geometry(), QRect(0, 0, p, 300));
        EXPECT_EQ(memory->bckStkFin()->geometry(), QRect(p, 0, mid, 300));
        EXPECT_EQ(memory->bckReg()->geometry(), QRect(w - p, 0, p, 300));
        EXPECT_EQ(memory->stxPrgMem()->geometry(), QRect(10, 0, p - 20, 20));
        EXPECT_EQ(memory->lbPrg()->geometry(), QRect(10, 20, p - 20, 270));
        EXPECT_EQ(memory->stxStack()->geometry(), QRect(p + 10, 0, mid - 20, 20));
        // Heights add up within the 300 pixels: a 20-pixel title and a 125-pixel list end at 145,
        // where the financial title starts. Its list ends at 290, level with the two long lists,
        // leaving 10 pixels below.
        EXPECT_EQ(memory->lbStk()->geometry(), QRect(p + 10, 20, mid - 20, 125));
        EXPECT_EQ(memory->stxFinancial()->geometry(), QRect(p + 10, 145, mid - 20, 20));
        EXPECT_EQ(memory->lbFin()->geometry(), QRect(p + 10, 165, mid - 20, 125));
        EXPECT_EQ(memory->stxStoRegs()->geometry(), QRect(w - p + 10, 0, p - 20, 20));
        EXPECT_EQ(memory->lbReg()->geometry(), QRect(w - p + 10, 20, p - 20, 270));
    }
}

// The program list keeps its key texts in a 100-pixel first column and the line
// numbers with their codes in the rest, at every panel width that leaves the codes
// their room.
TEST_F(PanelsMemory, ColumnsKeepTheirWidthsAndTheLastTakesTheRest)
{
    auto widths = [](MemoryList* list) {
        std::vector<int> columns;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            columns.push_back(list->columnWidth(c));
        return columns;
    };
    for (int width : {850, 720}) {
        SCOPED_TRACE(width);
        memory->resize(width, 300);
        memory->UpdLayout();
        // Lets pending layout events be delivered, so the viewport widths read next belong to the
        // new size.
        QApplication::processEvents();
        // The viewport is narrower than the list by the frame and any scroll bar, so the columns
        // are measured against it and not against the list's geometry.
        const int prg = memory->lbPrg()->viewport()->width();
        const int reg = memory->lbReg()->viewport()->width();
        const int stk = memory->lbStk()->viewport()->width();
        EXPECT_EQ(widths(memory->lbPrg()), (std::vector<int>{100, prg - 100}));
        // The fixed columns of 30 stand on both sides here, and the value column between them
        // takes the rest.
        EXPECT_EQ(widths(memory->lbReg()), (std::vector<int>{30, reg - 60, 30}));
        EXPECT_EQ(widths(memory->lbStk()), (std::vector<int>{45, stk - 45}));
        EXPECT_EQ(widths(memory->lbFin()), (std::vector<int>{45, stk - 45}));
    }
}

// At the smallest window the panel is 600 wide (850 when the tape shows beside the
// face): every program line's codes are drawn whole, the key texts give way.
TEST_F(PanelsMemory, CodesAreDrawnWholeAtEveryWidth)
{
    const char* steps[] = {"43|33|005", "45|43|12", "44|10|5", "42|13",    "44|5",
                           "36",        "7",        "42|15",   "43|33|999"};
    for (int line = 1; line <= int(std::size(steps)); ++line)
        Calculator::PrgLst[std::size_t(line)] = steps[line - 1];
    Calculator::PrgLst[999] = "43|33|001";
    memory->refresh();
    MemoryList* list = memory->lbPrg();
    // The cast is unchecked and relies on the list using a MemoryCellDelegate. The delegate is
    // asked directly because the model holds the full text even when less is drawn.
    auto* cells = static_cast<MemoryCellDelegate*>(list->itemDelegate());
    for (int width : {600, 850, 720, 2400}) {
        SCOPED_TRACE(width);
        memory->resize(width, 300);
        memory->UpdLayout();
        list->scrollToTop();
        QApplication::processEvents();
        if (width == 600 || width == 850) {
            memory->grab().save(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../memory_panel_%1.png").arg(width));
        }
        for (int line : {1, 2, 3, 4, 5, 6, 7, 8, 9, 999}) {
            const QModelIndex codes = list->model()->index(line, 1);
            const QString whole = QString("%1,").arg(line, 3, 10, QChar('0')) +
                                  QString::fromStdString(Global_Methods::PrgmDisplay(line));
            // Stops the test if the model's text is already wrong, since the measurements below
            // would then concern another string.
            ASSERT_EQ(codes.data().toString(), whole);
            const QRect cell = list->visualRect(codes);
            EXPECT_EQ(cells->shownText(codes, list->font(), cell.width()).toStdString(), whole.toStdString());
            // Measures with the font the delegate uses for this cell and takes the padding off
            // both sides, so the text must fit inside the drawn area and not merely inside the
            // cell.
            EXPECT_LE(QFontMetrics(cells->cellFont(codes, list->font())).horizontalAdvance(whole),
                      cell.width() - 2 * kCellPadding)
                << line;
            EXPECT_LE(cell.right(), list->viewport()->width()) << line;
        }
        // At 600 the codes column gets its required width first and the keys get the remainder. At
        // the wider sizes the key column has its full 100 pixels.
        EXPECT_EQ(list->columnWidth(0), width == 600 ? list->viewport()->width() - programCodesWidth() : 100);
    }
    // Where the key column gave way, a long key text loses its end, not its start.
    memory->resize(600, 300);
    memory->UpdLayout();
    const QModelIndex keys = list->model()->index(1, 0);
    const QString shown = cells->shownText(keys, list->font(), list->visualRect(keys).width());
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    // chopped(1) removes the "…", and what is left must be the beginning of the full key text.
    EXPECT_TRUE(keys.data().toString().startsWith(shown.chopped(1)));
}

// A code cell narrower than its text loses the line number first.
TEST_F(PanelsMemory, ANarrowCodeCellKeepsTheCodesEnd)
{
    // A fixed-pitch font makes the width a matter of counting characters, whatever the panel's own
    // font is.
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QString codes = QStringLiteral("012,43,33,005");
    // Room for the codes, "…" and one more character, not for the whole text.
    const int width = metrics.horizontalAdvance(QStringLiteral("0…43,33,005"));
    const QString shown = fittedCellText(codes, metrics, width, Qt::ElideLeft);
    EXPECT_TRUE(shown.startsWith(u'…')) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("43,33,005"))) << shown.toStdString();
    // The boundary case: a width exactly equal to the text's counts as enough, and the text comes
    // back uncut.
    EXPECT_EQ(fittedCellText(codes, metrics, metrics.horizontalAdvance(codes), Qt::ElideLeft), codes);
}

TEST_F(PanelsMemory, WheelScrollsOnlyTheRegisterAndProgramLists)
{
    // Sends one wheel notch (120 units, downwards) to the viewport and returns the scroll
    // position. sendEvent() handles it before returning, so the event may live on the stack and
    // the value is already current.
    auto turn = [](MemoryList* list) {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        return list->verticalScrollBar()->value();
    };
    EXPECT_GT(turn(memory->lbReg()), 0);
    EXPECT_GT(turn(memory->lbPrg()), 0);
    // The two five-row lists must stay at their first row, even when the wheel turns over them.
    EXPECT_EQ(turn(memory->lbStk()), 0);
    EXPECT_EQ(turn(memory->lbFin()), 0);
}

// A step text of megabytes, as a file may bring one: the cell keeps it whole and
// draws only what fits (laying it out whole took a second at every repaint).
TEST_F(PanelsMemory, AHugeStepIsDrawnCutToItsCell)
{
    // 4 << 20 is 4,194,304 characters.
    const std::string step(4 << 20, 'A');
    Calculator::PrgLst[5] = step;
    memory->refresh();
    const QString whole = QString::fromStdString(Calculator::CodeToKeySeq(step));
    EXPECT_EQ(text(memory->lbPrg(), 5, 0), whole);

    const QFontMetrics metrics(memory->lbPrg()->font());
    const int width = memory->lbPrg()->columnWidth(0);
    // Without a fourth argument the cut is made at the end, the opposite of the ElideLeft used for
    // codes, because a key text is read from its start.
    const QString shown = fittedCellText(whole, metrics, width);
    EXPECT_TRUE(shown.endsWith(u'…'));
    EXPECT_LE(metrics.horizontalAdvance(shown), width);
    EXPECT_TRUE(whole.startsWith(shown.chopped(1)));
    EXPECT_EQ(fittedCellText(QStringLiteral("[ 5 ]"), metrics, width), QStringLiteral("[ 5 ]"));
    // Grabbing the viewport forces a real paint with the huge step in the model, so the drawing
    // path runs as well as the helper.
    EXPECT_FALSE(memory->lbPrg()->viewport()->grab().isNull());
}

TEST_F(PanelsMemory, NothingTakesTheFocus)
{
    // The search goes through all levels, so it also reaches the viewports and scroll bars inside
    // the lists, which have focus policies of their own.
    for (QWidget* w : memory->findChildren<QWidget*>())
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->metaObject()->className();
}

}  // namespace
