#include "engine/calculator.h"

#include "engine/display_line.h"
#include "engine/number_text.h"
#include "engine/program_text.h"

namespace Calculator {

void InitMemory()
{
    bEdit = false;
    bLift = true;
    bPending = false;
    bUndo = false;
    dspLine = "+0.00";
    editNum.clear();
    Fin->ClearTvmData();
    Fin->ClearTvmMode();
    parVal.clear();
    prgLine = 0;
    UndoStack.clear();
    for (auto& line : PrgLst)
        line.clear();
    Stk.fill(0.0);
    StoReg.fill(0.0);
    Nj.fill(1);
}

void LiftStack()
{
    Stk[4] = Stk[3];
    Stk[3] = Stk[2];
    Stk[2] = Stk[1];
    bLift = false;
}

void DropStack()
{
    Stk[1] = Stk[2];
    Stk[2] = Stk[3];
    Stk[3] = Stk[4];
}

void EndOfEditing()
{
    bEdit = false;
    bUndo = false;
    parVal.clear();
    bLift = true;
    LastFn.clear();
    if (bPrgMode)
        DisplayPrg();
    else
        DisplayX();
}

void addUndoRecord(std::string record)
{
    if (UndoStack.size() >= kUndoLimit)
        UndoStack.erase(UndoStack.begin(), UndoStack.begin() + (UndoStack.size() - kUndoLimit + 1));
    UndoStack.push_back(std::move(record));
}

std::string undoValue(double value)
{
    return NumberText::shortest(value);
}

}  // namespace Calculator
