#include "engine/program_exec.h"

#include <climits>
#include <string_view>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/last_fn_codes.h"
#include "engine/number_text.h"
#include "engine/program_memory.h"
#include "engine/program_text.h"
#include "engine/report_text.h"
#include "engine/step_table.h"

namespace Calculator {

namespace {

using Global_Methods::printTape;

// A field value that matches no row of the step table.
constexpr int kNoRow = INT_MAX;

int tableField(std::int64_t value) { return value >= 0 && value < 0x7FFF ? static_cast<int>(value) : kNoRow; }

int tableField(std::string_view text) { return tableField(NumberText::parseInteger(text)); }

// The step on the current line names no operation that can run. Steps from a file
// can hold anything, so the report names the step and its line; a long one is
// named by its start, or its box would take seconds to lay out.
void invalidStep(const std::string& step, bool moveOn)
{
    Global_Methods::setError("ERROR: Program step", "Invalid step '" + ReportText::cut(step) + "' on line " +
                                                        ProgramStep::threeDigits(prgLine));
    if (moveOn)
        ++prgLine;
}

bool isPrefix(std::string_view field)
{
    using namespace LastFnCode;
    return field == F || field == G || field == Sto || field == Rcl;
}

StepResult resultOf(KeyHandler handler, bool setsLine)
{
    if (!handler)
        return StepResult::NoOperation;
    return setsLine ? StepResult::RanSetsLine : StepResult::Ran;
}

FoundStep findTwoFields(const ProgramStep::Fields& f)
{
    FoundStep found{.parameter = f.field[1]};
    if (!isPrefix(f.field[0])) {
        found.result = StepResult::NotAPrefix;
        return found;
    }
    const int prefix = tableField(f.field[0]);
    const int code = tableField(f.field[1]);
    found.handler = findStepHandler(prefix, code, kNoField);
    const bool testStep = prefix == 43 && (code == 34 || code == 35);
    found.result = resultOf(found.handler, testStep);
    return found;
}

FoundStep findThreeFields(const ProgramStep::Fields& f)
{
    FoundStep found{.parameter = f.field[2]};
    const std::int64_t third = NumberText::parseInteger(f.field[2]);
    const std::int64_t k = ProgramStep::operationKey(f.field[0], f.field[1]);
    const bool jump = k == 4333;
    if (k == ProgramStep::kNoOperation || (jump && (third < 0 || third > Global_Variables::maxlistsize)))
        return found;
    // A third field outside the table's range fits only a row that takes any third
    // field (STO . and RCL . refuse a bad register themselves).
    int t = tableField(third);
    if (t == kNoRow)
        t = kAnyField;
    found.handler = findStepHandler(tableField(k / 100), tableField(k % 100), t);
    found.result = resultOf(found.handler, jump);
    return found;
}

void printTest(const char* keys, bool passed)
{
    Global_Methods::printPendingEntry();
    prgLine += passed ? 1 : 2;
    printTape(keys, passed ? "YES" : "NO");
    EndOfEditing();
}

}  // namespace

FoundStep findStep(std::string_view step)
{
    const ProgramStep::Fields fields = ProgramStep::split(step);
    switch (fields.count) {
    case 1: {
        const KeyHandler handler = findStepHandler(tableField(step), kNoField, kNoField);
        return {resultOf(handler, false), handler, std::nullopt};
    }
    case 2: return findTwoFields(fields);
    case 3: return findThreeFields(fields);
    default: return {};
    }
}

StepResult runStepText(std::string_view step)
{
    const FoundStep found = findStep(step);
    if (found.parameter)
        parVal = std::string(*found.parameter);
    if (found.handler)
        found.handler();
    return found.result;
}

void ExecuteCommand()
{
    if (prgLine < 0 || prgLine > Global_Variables::maxlistsize ||
        PrgLst[static_cast<std::size_t>(prgLine)].empty()) {
        bPrgRun = false;
        prgLine = 0;
        return;
    }
    // Nothing reads the step's text once its handler has been called.
    const std::string& step = PrgLst[static_cast<std::size_t>(prgLine)];
    switch (runStepText(step)) {
    case StepResult::Ran: ++prgLine; return;
    case StepResult::RanSetsLine: return;
    case StepResult::NotAPrefix: return invalidStep(step, false);
    case StepResult::NoOperation: return invalidStep(step, true);
    }
}

void Key31()
{
    Global_Methods::printPendingEntry();
    EndOfEditing();
    if (bPrgRun) {
        bPrgRun = false;
        printTape("[ R/S ]->STOP", "");
        return;
    }
    Global_Variables::objCalc->DspNumber("  RUNNIN9  ");
    bPrgRun = true;
    if (prgLine < 1)
        prgLine = 1;
    Global_Variables::objCalc->startRunTimer();
    printTape("[ R/S ]->RUN", "");
}

void Key4331()
{
    if (!bPrgRun) {
        EndOfEditing();
        return;
    }
    bPause = true;
    EndOfEditing();
    printTape("[ PSE ] ", Global_Methods::displayOfX());
}

void Key4334() { printTest("[ X ≤ Y? ] =", Stk[1] <= Stk[2]); }

void Key4335() { printTest("[ X = 0? ] =", Stk[1] == 0.0); }

std::vector<StepRow> programStepRows()
{
    return {
        {31, kNoField, kNoField, &Key31}, {43, 31, kNoField, &Key4331},  {43, 34, kNoField, &Key4334},
        {43, 35, kNoField, &Key4335},     {43, 33, kAnyField, &Key4333},
    };
}

}  // namespace Calculator
