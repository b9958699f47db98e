/*
 * Shows the calculator's program, stack, financial and storage register contents as four lists,
 * each a text model drawn by its own view and delegate. The constructor builds the models first,
 * then the views, delegates and click handlers that refer to them. Event_Open sets alignments and
 * colours, empties the rows and calls UpdValues, which copies the calculator state into the cells
 * and tells the views. Cell texts are therefore snapshots that need UpdValues after a state
 * change, while the highlights are worked out at each paint.
 */
#include "panels/memory_container.h"

#include <QFontDatabase>
#include <QLabel>

#include <algorithm>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/program_text.h"
#include "gui/global_variables_gui.h"
#include "panels/filled_rect.h"
#include "panels/memory_list.h"
#include "panels/panel_widgets.h"

namespace {

constexpr int kStkX = 3;              // the stack list's X row
constexpr int kKeyColumnWidth = 100;  // the program list's key texts
const QString kDesignValue = QStringLiteral("+8,888,888,888,888.000");

QString displayText(double value) { return QString::fromStdString(Global_Methods::Display(value)); }

// Makes a two-column model with one row per label and a wide placeholder as its value. UpdValues
// later overwrites column 1, so the order of the labels fixes which value each row must receive.
// The parent owns the model.
MemoryListModel* designRows(QObject* parent, std::initializer_list<const char*> labels)
{
    auto* model = new MemoryListModel(2, parent);
    model->setRowCount(static_cast<int>(labels.size()));
    int row = 0;
    for (const char* label : labels) {
        model->cell(row, 0) = QString::fromUtf8(label);
        model->cell(row++, 1) = kDesignValue;
    }
    return model;
}

}  // namespace

MemoryContainer::MemoryContainer(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    bckReg_ = new FilledRect(this);
    bckStkFin_ = new FilledRect(this);
    bckPrg_ = new FilledRect(this);

    // Three columns: register number, stored value and the register's Nj count. The other lists
    // use two.
    regCells_ = new MemoryListModel(3, this);
    prgCells_ = new MemoryListModel(2, this);
    finCells_ = designRows(this, {"n", "i%", "PV", "PMT", "FV"});
    stkCells_ = designRows(this, {"T", "Z", "Y", "X", "Lst"});

    lbReg_ = new MemoryList(regCells_, {30, 0, 30}, this);
    stxStoRegs_ = PanelWidgets::caption(this, QStringLiteral("Storage Registers"));
    lbPrg_ = new MemoryList(prgCells_, {kKeyColumnWidth, 0}, this);
    lbPrg_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    stxPrgMem_ = PanelWidgets::caption(this, QStringLiteral("Program Memory"));
    stxStack_ = PanelWidgets::caption(this, QStringLiteral("Stack Registers"));
    lbFin_ = new MemoryList(finCells_, {45, 0}, this);
    lbStk_ = new MemoryList(stkCells_, {45, 0}, this);
    stxFinancial_ = PanelWidgets::caption(this, QStringLiteral("Financial Registers"));
    for (QLabel* opaque : {stxStack_, stxFinancial_})
        opaque->setAutoFillBackground(true);

    // The stack, financial and register lists light their selected row; the program
    // list lights the current program line, whatever it has selected.
    auto selected = [](MemoryList* list) { return [list](int row) { return row == list->selectedRow(); }; };
    // A view does not take ownership of its delegate, so each one is parented to its list and goes
    // with it.
    lbReg_->setItemDelegate(new MemoryCellDelegate(selected(lbReg_), false, lbReg_));
    lbFin_->setItemDelegate(new MemoryCellDelegate(selected(lbFin_), false, lbFin_));
    lbStk_->setItemDelegate(new MemoryCellDelegate(selected(lbStk_), false, lbStk_));
    // The current line is read at paint time, so moving it needs a repaint of the list but no
    // change to the model.
    lbPrg_->setItemDelegate(
        new MemoryCellDelegate([](int row) { return row == Calculator::prgLine; }, true, lbPrg_));
    lbFin_->swallowWheel = true;
    lbStk_->swallowWheel = true;

    lbReg_->cellClick = [this](int row) { lbReg_CellClick(row); };
    lbPrg_->cellClick = [this](int row) { lbPrg_CellClick(row); };
    lbFin_->cellClick = [this](int row) { lbFin_CellClick(row); };
    lbStk_->cellClick = [this](int row) { lbStk_CellClick(row); };

    for (int line = 0; line < Calculator::kProgramLines; ++line)
        lineLabels_[std::size_t(line)] = QString::fromStdString(ProgramStep::threeDigits(line)) + u',';
    // Made now, so that a value update before the open event has rows to write.
    makeRows();

    // The size must be set before UpdLayout, which works from width(). This class has no resize
    // handler, so whoever resizes the panel has to call UpdLayout as well.
    resize(850, 300);
    UpdLayout();
    hide();
}

MemoryContainer* MemoryContainer::MemObj = nullptr;

MemoryContainer::~MemoryContainer()
{
    // The global pointer goes back to the null object, so callers that use it unchecked still have
    // something to call. Both pointers are touched only if they refer to this very panel.
    if (Global_Variables::objMem == this)
        Global_Variables::objMem = &Global_Variables::detail::nullMem;
    if (MemObj == this)
        MemObj = nullptr;
}

MemoryContainer* MemoryContainer::getInstance()
{
    if (MemObj == nullptr)
        MemObj = new MemoryContainer;
    return MemObj;
}

void MemoryContainer::lbReg_Open() { regCells_->alignment.fill(Qt::AlignCenter); }

void MemoryContainer::lbPrg_Open()
{
    prgCells_->alignment[0] = Qt::AlignCenter;
    prgCells_->alignment[1] = Qt::AlignLeft | Qt::AlignVCenter;
}

void MemoryContainer::lbFin_Open()
{
    finCells_->alignment[0] = Qt::AlignCenter;
    finCells_->alignment[1] = Qt::AlignRight | Qt::AlignVCenter;
}

void MemoryContainer::lbStk_Open()
{
    stkCells_->alignment[0] = Qt::AlignCenter;
    stkCells_->alignment[1] = Qt::AlignRight | Qt::AlignVCenter;
    // The model's font role then returns bold for both cells of the X row.
    stkCells_->boldRow = kStkX;
}

// Setting the row count wipes every text, so the step cache must be marked stale here. Otherwise
// updateProgramRows would skip unchanged steps and leave their new rows without codes.
void MemoryContainer::makeRows()
{
    prgCells_->setRowCount(Calculator::kProgramLines);
    for (int line = 0; line < Calculator::kProgramLines; ++line)
        prgCells_->cell(line, 0) = lineLabels_[std::size_t(line)].left(3);
    stepsShown_ = false;
    regCells_->setRowCount(Calculator::kRegisterCount);
    for (int reg = 0; reg < Calculator::kRegisterCount; ++reg)
        regCells_->cell(reg, 0) = QString::number(reg);
}

// The colours are read here and not in the constructor, so the panel takes the values in force
// when it opens. makeRows must come before UpdValues, as it empties the program and register rows
// that UpdValues fills.
void MemoryContainer::Event_Open()
{
    lbReg_Open();
    lbPrg_Open();
    lbFin_Open();
    lbStk_Open();
    for (FilledRect* rect : {bckPrg_, bckStkFin_, bckReg_})
        rect->setFillColor(Global_Variables::colorBkgnd);
    for (QLabel* opaque : {stxStack_, stxFinancial_}) {
        QPalette palette = opaque->palette();
        palette.setColor(QPalette::Window, Global_Variables::colorBkgnd);
        opaque->setPalette(palette);
    }
    makeRows();
    UpdValues();
}

void MemoryContainer::UpdValues()
{
    using namespace Calculator;
    // The stack is shown top down: row 0 (T) takes Stk[4], row 3 (X) takes Stk[1] and row 4 (Lst)
    // takes Stk[0].
    for (int row = 0; row < 5; ++row)
        stkCells_->cell(row, 1) = displayText(Stk[std::size_t(4 - row)]);
    // The arrow beside X is present while bLift is set.
    stkCells_->cell(kStkX, 0) = bLift ? QStringLiteral("X↑") : QStringLiteral("X");

    // The order must match the labels given to designRows in the constructor.
    const std::array<double, 5> fin{Fin->N, Fin->xI, Fin->PV, Fin->PMT, Fin->FV};
    for (int row = 0; row < 5; ++row)
        finCells_->cell(row, 1) = displayText(fin[std::size_t(row)]);
    // The cell was rewritten just above, so the sign is appended once and does not pile up over
    // repeated updates.
    finCells_->cell(1, 1) += u'%';

    for (int reg = 0; reg < kRegisterCount; ++reg) {
        regCells_->cell(reg, 1) = displayText(StoReg[std::size_t(reg)]);
        regCells_->cell(reg, 2) = QString::number(Nj[std::size_t(reg)]);
    }
    updateProgramRows();

    // Writing through cell() sends no signal, so the views learn of the new texts only here, after
    // all cells are filled.
    for (MemoryList* list : {lbStk_, lbFin_, lbReg_, lbPrg_}) {
        list->cells()->changedAll();
        // The highlight may move without any text changing.
        list->viewport()->update();
    }
}

void MemoryContainer::showEvent(QShowEvent* event)
{
    UpdValues();
    QWidget::showEvent(event);
}

// A program row's texts depend on its step alone, so only changed steps are redone.
void MemoryContainer::updateProgramRows()
{
    using namespace Calculator;
    // Row 0 is a fixed heading and not a step, which is why the loop starts at 1.
    prgCells_->cell(0, 0) = QStringLiteral(" ");
    prgCells_->cell(0, 1) = QStringLiteral("000 ->");
    for (int line = 1; line < kProgramLines; ++line) {
        const std::string& step = PrgLst[std::size_t(line)];
        // The cached step counts only once a full pass has been made since makeRows; until then
        // every row is written.
        if (stepsShown_ && step == shownSteps_[std::size_t(line)])
            continue;
        shownSteps_[std::size_t(line)] = step;
        QString& keys = prgCells_->cell(line, 0);
        QString& codes = prgCells_->cell(line, 1);
        codes = lineLabels_[std::size_t(line)];
        // An empty step keeps its bare label, such as "007,", and loses any key text left from an
        // earlier step.
        if (step.empty()) {
            keys.clear();
        } else {
            keys = QString::fromStdString(CodeToKeySeq(step));
            codes += QString::fromStdString(Global_Methods::PrgmDisplay(line));
        }
    }
    stepsShown_ = true;
}

void MemoryContainer::UpdLayout()
{
    const int w = width();
    // The side columns take 290/850 of the width, rounded down, and the middle takes the rest: 850
    // gives 290, 270, 290 and 600 gives 204, 192, 204. Heights are fixed for a panel 300 pixels
    // high.
    const int p = static_cast<int>(w * 290.0 / 850.0);
    const int middle = w - 2 * p;
    bckPrg_->setGeometry(0, 0, p, 300);
    bckReg_->setGeometry(w - p, 0, p, 300);
    bckStkFin_->setGeometry(p, 0, middle, 300);
    stxPrgMem_->setGeometry(10, 0, p - 20, 20);
    lbPrg_->setGeometry(10, 20, p - 20, 270);
    // The codes are what a program line is read by: where the list is too narrow for
    // both, the key column gives up what the code column needs.
    const int inner = lbPrg_->width() - 2 * lbPrg_->frameWidth();
    // If the codes need 110 pixels, an inner width of 268 leaves 158, capped at 100, while 180
    // leaves 70 for the keys. The lower bound keeps the width from going negative. The code column
    // stretches over what remains.
    lbPrg_->setColumnWidth(0, std::clamp(inner - programCodesWidth(), 0, kKeyColumnWidth));
    stxStack_->setGeometry(p + 10, 0, middle - 20, 20);
    // 125 pixels is five rows of 25, one for each stack register; the financial list is sized the
    // same way.
    lbStk_->setGeometry(p + 10, 20, middle - 20, 125);
    stxFinancial_->setGeometry(p + 10, 145, middle - 20, 20);
    lbFin_->setGeometry(p + 10, 165, middle - 20, 125);
    stxStoRegs_->setGeometry(w - p + 10, 0, p - 20, 20);
    lbReg_->setGeometry(w - p + 10, 20, p - 20, 270);
}

void MemoryContainer::repaintRows()
{
    // repaint() draws at once instead of waiting for the event loop. It shows the cached texts
    // with the present highlight and does not reread the calculator.
    for (MemoryList* list : {lbFin_, lbPrg_, lbReg_, lbStk_})
        list->viewport()->repaint();
}
