#include "engine/entry_keys.h"

#include "engine/calculator.h"
#include "engine/step_table.h"

namespace Calculator {

void Key0_9(int) {}
void Key48() {}
void Key16() {}
void Key26() {}
void Key35() {}
void DelDigit() {}
void Key36() {}

std::vector<StepRow> entryStepRows()
{
    return {};
}

}  // namespace Calculator
