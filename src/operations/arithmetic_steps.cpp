#include "engine/step_table.h"

namespace Calculator {

std::vector<StepRow> arithmeticStepRows()
{
    return {};
}

}  // namespace Calculator
