/*
 * Holds the stack moves, the undo list and the closing step that keys share. X must be stored
 * before EndOfEditing, which redraws from it; markers and a lift turned off must be set
 * afterwards.
 */
#include "engine/calculator.h"

#include "engine/display_line.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/number_text.h"
#include "engine/program_text.h"

namespace Calculator {

void InitMemory()
{
    // Assigned in place, so the references into memory and Fin stay valid.
    memory = Memory{};
    Global_Variables::bError = false;  // as clearing the financial registers does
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
    // X is overwritten and T stays: X to T of 1 2 3 4 become 2 3 4 4.
    Stk[1] = Stk[2];
    Stk[2] = Stk[3];
    Stk[3] = Stk[4];
}

void pasteIntoX(std::optional<double> value)
{
    if (!value) {
        Global_Methods::PlaySound(-1);
        return;
    }
    if (bLift && !bPending)
        LiftStack();
    Stk[1] = *value;
    Global_Methods::printTape("Paste", Global_Methods::Display(Stk[1]));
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
    // Makes room before adding: at 1000 records, 1000 - 1000 + 1 = 1 is dropped.
    if (UndoStack.size() >= kUndoLimit)
        UndoStack.erase(UndoStack.begin(), UndoStack.begin() + (UndoStack.size() - kUndoLimit + 1));
    UndoStack.push_back(std::move(record));
}

std::string undoValue(double value) { return NumberText::shortest(value); }

}  // namespace Calculator
