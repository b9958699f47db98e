#include "engine/step_table.h"

namespace Calculator {

std::vector<StepRow> registerStepRows()
{
    return {};
}

}  // namespace Calculator
