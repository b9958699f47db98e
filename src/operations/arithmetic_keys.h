// The four arithmetic keys, the two stack keys and LSTx.
#pragma once

namespace Calculator {

void Key10();    // ÷
void Key20();    // ×
void Key30();    // −
void Key40();    // +
void Key33();    // R↓
void Key34();    // x⇄y
void Key4336();  // LSTx

namespace detail {
// Tape line of the given keystroke text with the display text of X, while printing.
void printX(const char* keys);
// Ends a two-operand operation: LastX = X, Y = result, the stack drops, tape line,
// end of the key sequence.
void combineXY(double result, const char* keys);
}  // namespace detail

}  // namespace Calculator
