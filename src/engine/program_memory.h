// Program memory: recording steps, P/R, CLEAR PRGM, SST, BST and GTO.
#pragma once

#include <string>

namespace Calculator {

void PrgCodeEntry(const std::string& step);
void Key4231();    // P/R
void Key4233();    // CLEAR PRGM
void Key32();      // SST, key-down part
void Key4332();    // BST
void Key4333();    // GTO nnn, digits in parVal
void Key433348();  // GTO . nnn, digits in parVal

}  // namespace Calculator
