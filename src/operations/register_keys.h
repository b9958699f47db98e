// Storage registers: STO and RCL of a register, STO . and RCL . of R.0 to R.9, and
// CLEAR REG.
#pragma once

#include <cstdint>
#include <string>

namespace Calculator {

void Key44();    // STO d, register number in parVal (0 to 99)
void Key45();    // RCL d, register number in parVal (0 to 99)
void Key4448();  // STO . d, register 10 + d
void Key4548();  // RCL . d, register 10 + d
void Key4235();  // f CLEAR REG

// "Invalid register index " and the index, the detail of every refused register number.
std::string invalidRegisterDetail(std::int64_t index);
// A whole number in decimal digits, zero-padded to at least `width` digits.
std::string wholeNumberText(std::int64_t value, int width = 1);

// The undo records written before a register or a stack level is cleared.
void addRegisterUndoRecord(int index);
void addStackUndoRecord(int index);

}  // namespace Calculator
