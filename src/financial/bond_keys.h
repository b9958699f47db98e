// The bond keys: price with accrued interest, and yield to maturity.
#pragma once

namespace Calculator {

void Key4221();  // f PRICE
void Key4222();  // f YTM

}  // namespace Calculator
