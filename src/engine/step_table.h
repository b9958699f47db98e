// The one table from program step to key handler. Program execution looks steps up
// here; each group of handlers contributes its own rows.
#pragma once

#include <vector>

namespace Calculator {

using KeyHandler = void (*)();

inline constexpr int kNoField = -1;   // the step has fewer fields
inline constexpr int kAnyField = -2;  // any third field: the handler checks it itself

// A step by its fields as numbers: 36 is {36, -1, -1}, 42|13 is {42, 13, -1},
// 44|10|5 is {44, 10, 5}.
struct StepRow {
    int first;
    int second;
    int third;
    KeyHandler handler;
};

std::vector<StepRow> entryStepRows();       // digits, entry keys, display-mode keys
std::vector<StepRow> programStepRows();     // R/S, PSE, tests, GTO
std::vector<StepRow> arithmeticStepRows();  // arithmetic, stack and math keys
std::vector<StepRow> registerStepRows();    // storage registers, register arithmetic, statistics
std::vector<StepRow> tvmStepRows();         // TVM registers and keys, amortization, CLEAR FIN
std::vector<StepRow> financialStepRows();   // cash flows, dates, bonds, depreciation

// The handler of a step, or null when the step names no operation.
KeyHandler findStepHandler(int first, int second, int third);

}  // namespace Calculator
