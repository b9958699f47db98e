/*
 * Lists the financial steps for the step table, pairing key codes with the function they run. A
 * step of two codes has kNoField in third place, and the function's name joins the codes: 45, 43,
 * 13 is Key454313 and 43, 4 is Key434.
 */
#include "engine/step_table.h"
#include "financial/bond_keys.h"
#include "financial/cash_flow_keys.h"
#include "financial/date_keys.h"
#include "financial/depreciation_keys.h"

namespace Calculator {

std::vector<StepRow> financialStepRows()
{
    return {
        {42, 13, kNoField, Key4213}, {42, 15, kNoField, Key4215}, {43, 13, kNoField, Key4313},
        {43, 14, kNoField, Key4314}, {43, 15, kNoField, Key4315}, {45, 43, 13, Key454313},
        {45, 43, 14, Key454314},     {45, 43, 15, Key454315},     {45, 43, 31, Key454331},
        {43, 4, kNoField, Key434},   {43, 5, kNoField, Key435},   {43, 16, kNoField, Key4316},
        {43, 26, kNoField, Key4326}, {42, 21, kNoField, Key4221}, {42, 22, kNoField, Key4222},
        {42, 23, kNoField, Key4223}, {42, 24, kNoField, Key4224}, {42, 25, kNoField, Key4225},
    };
}

}  // namespace Calculator
