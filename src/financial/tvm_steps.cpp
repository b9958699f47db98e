#include "engine/step_table.h"

namespace Calculator {

std::vector<StepRow> tvmStepRows()
{
    return {};
}

}  // namespace Calculator
