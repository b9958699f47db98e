// The cash-flow keys: entry and recall of the flows, NPV and IRR.
#pragma once

namespace Calculator {

void Key4313();    // g CFo
void Key4314();    // g CFj
void Key4315();    // g Nj
void Key4213();    // f NPV
void Key4215();    // f IRR
void Key454313();  // RCL g CFo
void Key454314();  // RCL g CFj
void Key454315();  // RCL g Nj
void Key454331();  // RCL g R/S: IRR from the guess in X

}  // namespace Calculator
