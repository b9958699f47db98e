#include "engine/program_exec.h"

#include "engine/calculator.h"
#include "engine/step_table.h"

namespace Calculator {

void ExecuteCommand() {}
void Key31() {}
void Key4331() {}
void Key4334() {}
void Key4335() {}

std::vector<StepRow> programStepRows()
{
    return {};
}

}  // namespace Calculator
