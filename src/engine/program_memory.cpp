#include "engine/program_memory.h"

#include <algorithm>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/number_text.h"
#include "engine/program_text.h"

namespace Calculator {

namespace {

using Global_Methods::printTape;

bool currentLineEmpty()
{
    return prgLine < 0 || prgLine > Global_Variables::maxlistsize ||
           PrgLst[static_cast<std::size_t>(prgLine)].empty();
}

// GTO runs inside program loops, so its texts are built only while printing.
void printGoto(bool withX)
{
    if (Global_Variables::bPrint)
        printTape("[ GTO ] " + ProgramStep::threeDigits(prgLine), withX ? Global_Methods::displayOfX() : "");
}

}  // namespace

void PrgCodeEntry(const std::string& step)
{
    if (prgLine < 1) {
        PrgLst[0].clear();
        prgLine = 0;
    }
    // A line beyond the end (from a file) records as the last line does: memory full.
    prgLine = std::min(prgLine, Global_Variables::maxlistsize) + 1;
    if (prgLine > Global_Variables::maxlistsize) {
        prgLine = Global_Variables::maxlistsize;
        Global_Methods::setError("ERROR: Program Memory Overflow", "Program Memory Full");
    } else {
        PrgLst[static_cast<std::size_t>(prgLine)] = step;
    }
    bEdit = false;
    bUndo = false;
    bLift = true;
    parVal.clear();
    LastFn.clear();
    DisplayPrg();
}

void Key4231()
{
    if (bPrgMode) {
        bPrgMode = false;
        EndOfEditing();
        prgLine = 0;
        printTape("[ P/R ] -> PRGM OFF", Global_Methods::displayOfX());
    } else {
        bPrgMode = true;
        printTape("[ P/R ] -> PRGM ON", "");
        DisplayPrg();
        LastFn.clear();
    }
}

void Key4233()
{
    printTape("Clear [ PRGM ]", "");
    if (bPrgMode)
        for (auto& line : PrgLst)
            line.clear();
    prgLine = 0;
    EndOfEditing();
    LastFn.clear();
}

void Key32()
{
    Global_Methods::printPendingEntry();
    DisplayPrg();
    if (prgLine >= Global_Variables::maxlistsize || currentLineEmpty())
        prgLine = 0;
}

void Key4332()
{
    Global_Methods::printPendingEntry();
    // From below the top BST wraps as from line 0; from beyond the end it steps back
    // as from line 1000, where a run past line 999 leaves it.
    prgLine = std::clamp<std::int64_t>(prgLine, 0, Global_Variables::maxlistsize + 1) - 1;
    if (prgLine < 0) {
        prgLine = 0;
        for (std::int64_t line = Global_Variables::maxlistsize; line >= 0; --line)
            if (!PrgLst[static_cast<std::size_t>(line)].empty()) {
                prgLine = line;
                break;
            }
    }
    printTape("[ BST ] ", "");
    EndOfEditing();
    DisplayPrg();
}

void Key4333()
{
    Global_Methods::printPendingEntry();
    const std::int64_t target = NumberText::parseInteger(parVal);
    EndOfEditing();
    if (target == 0)
        bPrgRun = false;
    if (target >= 0 && target <= Global_Variables::maxlistsize)
        prgLine = target;
    printGoto(false);
}

void Key433348()
{
    prgLine = NumberText::parseInteger(parVal);
    EndOfEditing();
    printGoto(true);
}

}  // namespace Calculator
