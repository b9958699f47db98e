#include "engine/program_memory.h"

#include "engine/calculator.h"

namespace Calculator {

void PrgCodeEntry(const std::string&) {}
void Key4231() {}
void Key4233() {}
void Key32() {}
void Key4332() {}
void Key4333() {}
void Key433348() {}

}  // namespace Calculator
