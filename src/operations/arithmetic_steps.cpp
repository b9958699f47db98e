/*
 * Ties the key codes of program steps to the arithmetic and math handlers. A row holds up to three
 * codes, with kNoField in the unused places: 10 alone leads to Key10, while 43 followed by 36
 * leads to Key4336.
 */
#include "engine/step_table.h"
#include "operations/arithmetic_keys.h"
#include "operations/math_keys.h"

namespace Calculator {

std::vector<StepRow> arithmeticStepRows()
{
    return {
        {10, kNoField, kNoField, Key10}, {20, kNoField, kNoField, Key20}, {30, kNoField, kNoField, Key30},
        {40, kNoField, kNoField, Key40}, {33, kNoField, kNoField, Key33}, {34, kNoField, kNoField, Key34},
        {43, 36, kNoField, Key4336},     {21, kNoField, kNoField, Key21}, {22, kNoField, kNoField, Key22},
        {23, kNoField, kNoField, Key23}, {24, kNoField, kNoField, Key24}, {25, kNoField, kNoField, Key25},
        {43, 21, kNoField, Key4321},     {43, 22, kNoField, Key4322},     {43, 23, kNoField, Key4323},
        {43, 24, kNoField, Key4324},     {43, 25, kNoField, Key4325},     {42, 14, kNoField, Key4214},
        {43, 3, kNoField, Key433},
    };
}

}  // namespace Calculator
