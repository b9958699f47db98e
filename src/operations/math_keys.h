// The power, reciprocal, percentage and one-number math keys.
#pragma once

namespace Calculator {

void Key21();    // y^x
void Key22();    // 1/x
void Key23();    // %T
void Key24();    // ∆%
void Key25();    // %
void Key4321();  // g √x
void Key4322();  // g eˣ
void Key4323();  // g LN
void Key4324();  // g FRAC
void Key4325();  // g INTG
void Key4214();  // f RND
void Key433();   // g n!

}  // namespace Calculator
