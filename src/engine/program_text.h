// Texts of program steps: key sequence text and the program-mode display line.
#pragma once

#include <string>

namespace Calculator {

// "[ f ] [ NPV ]" for "42|13".
std::string CodeToKeySeq(const std::string& step);
// Writes the program-mode display text of the current line (and its tape line).
void DisplayPrg();

}  // namespace Calculator
