// Keys that change what the display shows: FIX n, SCI, PREFIX and MEM.
#pragma once

namespace Calculator {

void Key4209();  // FIX n, n in parVal
void Key4248();  // SCI
void Key4236();  // PREFIX
void Key439();   // MEM

}  // namespace Calculator
