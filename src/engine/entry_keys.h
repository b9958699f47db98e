// Number entry: digits, point, CHS, EEX, CLx, the digit delete and ENTER.
#pragma once

namespace Calculator {

void Key0_9(int digit);
void Key48();  // decimal point
void Key16();  // CHS
void Key26();  // EEX
void Key35();  // CLx
void DelDigit();
void Key36();  // ENTER

}  // namespace Calculator
