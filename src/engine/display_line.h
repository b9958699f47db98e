// The display line (Calculator::dspLine) written from X or from the live entry.
#pragma once

namespace Calculator {

void DisplayX();
void DisplayEdit();

}  // namespace Calculator
