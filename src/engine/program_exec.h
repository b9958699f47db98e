// Executing program steps: ExecuteCommand, R/S, PSE and the two tests.
#pragma once

namespace Calculator {

void ExecuteCommand();
void Key31();    // R/S
void Key4331();  // PSE
void Key4334();  // x<=y?
void Key4335();  // x=0?

}  // namespace Calculator
