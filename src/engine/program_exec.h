// Executing program steps: ExecuteCommand, R/S, PSE and the two tests, and the one
// runner of a step's text that program execution and the decoder share.
#pragma once

#include <optional>
#include <string_view>

#include "engine/step_table.h"

namespace Calculator {

// What running a step's text comes to.
enum class StepResult {
    Ran,          // the handler ran; a program goes on to the next line
    RanSetsLine,  // a test or GTO ran and has set the program line itself
    NotAPrefix,   // two fields whose first is not f, g, STO or RCL
    NoOperation,  // the text names no operation
};

// A step's handler and the text it reads in parVal, found as a running program
// finds them.
struct FoundStep {
    StepResult result = StepResult::NoOperation;
    KeyHandler handler = nullptr;               // null unless result is Ran or RanSetsLine
    std::optional<std::string_view> parameter;  // a two- or three-field step's last field
};

FoundStep findStep(std::string_view step);

// Sets parVal and calls the handler of the step. The caller moves the program line
// and reports a step that cannot run.
StepResult runStepText(std::string_view step);

void ExecuteCommand();
void Key31();    // R/S
void Key4331();  // PSE
void Key4334();  // x<=y?
void Key4335();  // x=0?

}  // namespace Calculator
