#include "engine/step_table.h"

namespace Calculator {

std::vector<StepRow> financialStepRows()
{
    return {};
}

}  // namespace Calculator
