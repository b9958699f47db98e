#include "engine/step_table.h"
#include "operations/register_arithmetic.h"
#include "operations/register_keys.h"
#include "operations/statistics_keys.h"

namespace Calculator {

std::vector<StepRow> registerStepRows()
{
    std::vector<StepRow> rows = {
        {49, kNoField, kNoField, Key49}, {45, 49, kNoField, Key4549},  {42, 32, kNoField, Key4232},
        {42, 35, kNoField, Key4235},     {43, 0, kNoField, Key430},    {43, 1, kNoField, Key431},
        {43, 2, kNoField, Key432},       {43, 6, kNoField, Key436},    {43, 48, kNoField, Key4348},
        {43, 49, kNoField, Key4349},     {44, 48, kAnyField, Key4448}, {45, 48, kAnyField, Key4548},
    };
    // 44|10 stores into R.0: recording never makes it, but a program from a file can.
    for (int reg = 0; reg <= 10; ++reg)
        rows.push_back({44, reg, kNoField, Key44});
    for (int reg = 0; reg <= 9; ++reg) {
        rows.push_back({45, reg, kNoField, Key45});
        // Recording keeps the g of RCL g d; the step recalls register d.
        rows.push_back({45, 43, reg, Key45});
    }
    for (const StepRow& row : registerArithmeticStepRows())
        rows.push_back(row);
    return rows;
}

}  // namespace Calculator
