/*
 * Links each program step of one to three key codes to the function that carries it out. kNoField
 * fills the unused places, and a longer sequence has its own row: 43 11 is Key4311, which sets n,
 * while 45 43 11 is Key454311, which recalls n divided by 12.
 */
#include "engine/step_table.h"

#include "financial/tvm_keys.h"

namespace Calculator {

std::vector<StepRow> tvmStepRows()
{
    return {
        {11, kNoField, kNoField, Key11}, {12, kNoField, kNoField, Key12}, {13, kNoField, kNoField, Key13},
        {14, kNoField, kNoField, Key14}, {15, kNoField, kNoField, Key15}, {42, 11, kNoField, Key4211},
        {42, 12, kNoField, Key4212},     {42, 34, kNoField, Key4234},     {43, 7, kNoField, Key437},
        {43, 8, kNoField, Key438},       {43, 11, kNoField, Key4311},     {43, 12, kNoField, Key4312},
        {44, 11, kNoField, Key4411},     {44, 12, kNoField, Key4412},     {44, 13, kNoField, Key4413},
        {44, 14, kNoField, Key4414},     {44, 15, kNoField, Key4415},     {44, 26, kNoField, Key4426},
        {45, 11, kNoField, Key4511},     {45, 12, kNoField, Key4512},     {45, 13, kNoField, Key4513},
        {45, 14, kNoField, Key4514},     {45, 15, kNoField, Key4515},     {45, 43, 11, Key454311},
        {45, 43, 12, Key454312},
    };
}

}  // namespace Calculator
