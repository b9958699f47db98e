// The depreciation keys: one year's amount and the depreciable value left.
#pragma once

namespace Calculator {

void Key4223();  // f SL
void Key4224();  // f SOYD
void Key4225();  // f DB

}  // namespace Calculator
