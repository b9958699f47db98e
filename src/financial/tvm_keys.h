// The time-value-of-money keys: the five register keys (store, or solve right after
// another TVM key), payment timing, 12x and 12÷, STO and RCL of the registers, the
// odd-period switch, amortization, simple interest and CLEAR FIN.
#pragma once

namespace Calculator {

void Key11();  // n
void Key12();  // i
void Key13();  // PV
void Key14();  // PMT
void Key15();  // FV

void Key437();   // g BEG
void Key438();   // g END
void Key4311();  // g 12x: n = 12 X
void Key4312();  // g 12÷: i = X / 12

void Key4411();  // STO n
void Key4412();  // STO i
void Key4413();  // STO PV
void Key4414();  // STO PMT
void Key4415();  // STO FV
void Key4426();  // STO EEX: odd-period switch

void Key4511();    // RCL n
void Key4512();    // RCL i
void Key4513();    // RCL PV
void Key4514();    // RCL PMT
void Key4515();    // RCL FV
void Key454311();  // RCL g 12x: X = n / 12
void Key454312();  // RCL g 12÷: X = 12 i

void Key4211();  // f AMORT
void Key4212();  // f INT
void Key4234();  // f CLEAR FIN

}  // namespace Calculator
