// Two-variable statistics over the running sums in R1 to R6:
// R1 n, R2 Σx, R3 Σx², R4 Σy, R5 Σy², R6 Σxy.
#pragma once

namespace Calculator {

void Key49();    // Σ+: add the pair x = X, y = Y
void Key4349();  // g Σ+ (Σ−): take the pair away
void Key430();   // g 0: means of x and y
void Key431();   // g 1: estimate of x and the correlation coefficient
void Key432();   // g 2: estimate of y and the correlation coefficient
void Key436();   // g 6: mean of y weighted by x
void Key4348();  // g .: sample standard deviations
void Key4549();  // RCL Σ+: Σy into Y, Σx into X
void Key4232();  // f SST: CLEAR Σ

}  // namespace Calculator
