// The memory lists' clicks and context-menu commands. They change the calculator
// memory directly: no tape line, no undo record, no sound of their own.
#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/program_text.h"
#include "gui/clipboard_number.h"
#include "panels/memory_container.h"
#include "panels/memory_list.h"
#include "panels/panel_host.h"
#include "panels/panel_widgets.h"

namespace {

// Only the first two characters of a caption reach the command code, so within one menu they must
// differ, and rewording a caption can disconnect its command.
const QStringList kRegMenu{"Insert",       "Delete",       "-", "Copy",           "Paste", "Clear", "-",
                           "Load File...", "Save File...", "-", "Reset Registers"};
const QStringList kFinMenu{"Copy",         "Paste", "Clear",          "-", "x12", "÷12", "-", "Load File...",
                           "Save File...", "-",     "Reset Financial"};
const QStringList kStkMenu{"Copy", "Paste",        "Clear",        "-", "↑Roll Up",   "↓Roll Down",
                           "-",    "Load File...", "Save File...", "-", "Reset Stack"};

bool editableLine(std::int64_t line) { return line >= 1 && line < Calculator::kProgramLines; }

// A pasted text must be one whole finite number; anything else keeps the register.
void paste(double& value)
{
    const std::optional<double> number = ClipboardNumber::pasted();
    if (number)
        value = *number;
    else
        Global_Methods::PlaySound(-1);
}

// The list shows the stack upside down: row 0 is T (Stk[4]), row 3 is X (Stk[1]) and row 4 is LSTx
// (Stk[0]).
double& stackRegister(int row) { return Calculator::Stk[std::size_t(4 - row)]; }

// The local array holds pointers, so the returned reference is to the member of Fin itself and
// outlives the array. Rows must be 0 to 4.
double& financialRegister(int row)
{
    TvmBrain& fin = *Calculator::Fin;
    std::array<double*, 5> registers{&fin.N, &fin.xI, &fin.PV, &fin.PMT, &fin.FV};
    return *registers[std::size_t(row)];
}

}  // namespace

// Returns false for a key that is not a file command, which lets the program list try its own
// commands next.
bool MemoryContainer::fileCommand(QStringView key, const MemoryGroups& group)
{
    if (key == u"Lo")
        PanelHost::obj->memoryLoad();
    else if (key == u"Sa")
        PanelHost::obj->showExport(group);
    else
        return false;
    return true;
}

// The commands common to the register, financial and stack lists. `value` refers to the live
// memory cell, so Paste and Clear change it in place; other keys pass on to the file commands.
bool MemoryContainer::registerCommand(QStringView key, double& value, const MemoryGroups& group)
{
    if (key == u"Co")
        ClipboardNumber::copy(value);
    else if (key == u"Pa")
        paste(value);
    else if (key == u"Cl")
        value = 0;
    else
        return fileCommand(key, group);
    return true;
}

// A click on the selected row deselects it and returns false, and the caller then opens no menu.
bool MemoryContainer::selectForMenu(MemoryList* list, int row)
{
    if (list->selectedRow() == row) {
        list->setSelectedRow(-1);
        return false;
    }
    list->setSelectedRow(row);
    return true;
}

// Shows the menu and passes the two-character key of the choice to `dispatch`. A dismissed menu
// changes nothing.
void MemoryContainer::offerMenu(const QStringList& captions,
                                const std::function<void(QStringView key)>& dispatch)
{
    PanelHost::obj->focusKeyInput();
    const QString chosen = PanelWidgets::popUp(captions);
    if (chosen.isEmpty())
        return;
    // "÷1", "↑R" and "↓R" are two characters each, like every other key.
    dispatch(QStringView(chosen).left(2));
    // Runs after every chosen command, so the dispatch functions need not end the entry or refresh
    // the display themselves.
    Calculator::EndOfEditing();
    Global_Variables::objCalc->UpdateDisplay();
}

void MemoryContainer::lbReg_CellClick(int row)
{
    if (!selectForMenu(lbReg_, row))
        return;
    offerMenu(kRegMenu, [row](QStringView key) {
        using namespace Calculator;
        auto& reg = StoReg;
        if (key == u"In") {
            // Works from the top down so that each value is copied before it is overwritten.
            // Inserting at row 5 moves R5 to R6 and R6 to R7, then puts X into R5; the last
            // register's old value is lost. Nj shifts in step with the registers.
            for (int k = kRegisterCount - 1; k > row; --k) {
                reg[std::size_t(k)] = reg[std::size_t(k - 1)];
                Nj[std::size_t(k)] = Nj[std::size_t(k - 1)];
            }
            reg[std::size_t(row)] = Stk[1];
            Nj[std::size_t(row)] = 1;
        } else if (key == u"De") {
            // Runs upwards, the reverse of Insert, closing the gap and leaving the last register
            // at 0 with Nj 1.
            for (int k = row; k < kRegisterCount - 1; ++k) {
                reg[std::size_t(k)] = reg[std::size_t(k + 1)];
                Nj[std::size_t(k)] = Nj[std::size_t(k + 1)];
            }
            reg[kRegisterCount - 1] = 0;
            Nj[kRegisterCount - 1] = 1;
        } else if (key == u"Re") {
            reg.fill(0);
            Nj.fill(1);
        } else {
            registerCommand(key, reg[std::size_t(row)], {.regs = true});
        }
    });
}

void MemoryContainer::lbPrg_CellClick(int row)
{
    using namespace Calculator;
    // A click on the current line does nothing, not even open the menu.
    if (row == prgLine)
        return;
    // The line moves before the menu opens, so dismissing the menu still leaves the new line
    // current.
    prgLine = row;
    if (bPrgMode) {
        DisplayPrg();
        Global_Variables::objCalc->DspNumber(dspLine);
    }
    EndOfEditing();
    Global_Variables::objCalc->UpdateDisplay();

    QStringList captions{"Load File...", "Save File...", "-"};
    if (editableLine(prgLine))
        captions << "Insert Line"
                 << "Delete Line"
                 << "Clear Line"
                 << "-";
    captions << "Reset Program";
    offerMenu(captions, [](QStringView key) {
        if (fileCommand(key, {.prgm = true}))
            return;
        if (key == u"Re") {
            for (std::string& line : PrgLst)
                line.clear();
            prgLine = 0;
            return;
        }
        // A run may have moved the current line while the menu was open.
        if (!editableLine(prgLine))
            return;
        const auto p = std::size_t(prgLine);
        const std::size_t last = kProgramLines - 1;
        if (key == u"In") {
            // Top down for the same reason as in the registers; the text of the last line drops
            // out.
            for (std::size_t k = last; k > p; --k)
                PrgLst[k] = PrgLst[k - 1];
            PrgLst[p].clear();
        } else if (key == u"De") {
            for (std::size_t k = p; k < last; ++k)
                PrgLst[k] = PrgLst[k + 1];
            PrgLst[last].clear();
        } else if (key == u"Cl") {
            PrgLst[p].clear();
        }
    });
}

void MemoryContainer::lbFin_CellClick(int row)
{
    if (!selectForMenu(lbFin_, row))
        return;
    offerMenu(kFinMenu, [row](QStringView key) {
        TvmBrain& fin = *Calculator::Fin;
        if (key == u"x1") {
            // Turns a yearly term and rate into monthly ones: N 30 and xI 6 become 360 and 0.5.
            // The ÷12 command reverses it.
            fin.N = fin.N * 12;
            fin.xI = fin.xI / 12;
        } else if (key == u"÷1") {
            fin.N = fin.N / 12;
            fin.xI = fin.xI * 12;
        } else if (key == u"Re") {
            fin.ClearTvmData();
        } else {
            registerCommand(key, financialRegister(row), {.fin = true});
        }
    });
}

void MemoryContainer::lbStk_CellClick(int row)
{
    if (!selectForMenu(lbStk_, row))
        return;
    offerMenu(kStkMenu, [row](QStringView key) {
        auto& s = Calculator::Stk;  // 0 LSTx, 1 X, 2 Y, 3 Z, 4 T
        if (key == u"↑R") {
            // T is saved first because the next line overwrites it. X, Y, Z, T of 1, 2, 3, 4
            // become 4, 1, 2, 3; LSTx stays.
            const double t = s[4];
            s[4] = s[3];
            s[3] = s[2];
            s[2] = s[1];
            s[1] = t;
        } else if (key == u"↓R") {
            // The opposite turn, with X saved first: 1, 2, 3, 4 become 2, 3, 4, 1.
            const double x = s[1];
            s[1] = s[2];
            s[2] = s[3];
            s[3] = s[4];
            s[4] = x;
        } else if (key == u"Re") {
            // Counts down to 0, so LSTx is cleared along with the four levels.
            for (int k = 4; k >= 0; --k)
                s[std::size_t(k)] = 0;
        } else {
            registerCommand(key, stackRegister(row), {.stk = true});
        }
    });
}
