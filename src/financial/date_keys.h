// The date keys: the two layout keys, DATE and the days between two dates.
#pragma once

namespace Calculator {

void Key434();   // g D.MY
void Key435();   // g M.DY
void Key4316();  // g DATE
void Key4326();  // g ∆DYS

}  // namespace Calculator
