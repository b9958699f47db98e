/*
 * Supplies empty lists, so neither function contributes any step rows.
 */
#include "engine/step_table.h"

namespace Calculator {

std::vector<StepRow> arithmeticStepRows()
{
    return {};
}

std::vector<StepRow> registerStepRows()
{
    return {};
}

}  // namespace Calculator
