// STO and RCL register arithmetic: STO or RCL, an operator (÷ × y^x − +) and a register,
// either R0 to R9 by a digit or one of the financial registers n, i, PV, PMT, FV.
#pragma once

#include <vector>

#include "engine/step_table.h"

namespace Calculator {

// STO with an operator: the register becomes register op X; the stack stays.
void Key4410();    // STO ÷ d, d in parVal (R0 to R9)
void Key441011();  // STO ÷ n
void Key441012();  // STO ÷ i
void Key441013();  // STO ÷ PV
void Key441014();  // STO ÷ PMT
void Key441015();  // STO ÷ FV
void Key4420();    // STO × d, d in parVal (R0 to R9)
void Key442011();  // STO × n
void Key442012();  // STO × i
void Key442013();  // STO × PV
void Key442014();  // STO × PMT
void Key442015();  // STO × FV
void Key4421();    // STO y^x d, d in parVal (R0 to R9)
void Key442111();  // STO y^x n
void Key442112();  // STO y^x i
void Key442113();  // STO y^x PV
void Key442114();  // STO y^x PMT
void Key442115();  // STO y^x FV
void Key4430();    // STO − d, d in parVal (R0 to R9)
void Key443011();  // STO − n
void Key443012();  // STO − i
void Key443013();  // STO − PV
void Key443014();  // STO − PMT
void Key443015();  // STO − FV
void Key4440();    // STO + d, d in parVal (R0 to R9)
void Key444011();  // STO + n
void Key444012();  // STO + i
void Key444013();  // STO + PV
void Key444014();  // STO + PMT
void Key444015();  // STO + FV

// RCL with an operator: X becomes X op register; the stack does not move.
void Key4510();    // RCL ÷ d, d in parVal (R0 to R9)
void Key451011();  // RCL ÷ n
void Key451012();  // RCL ÷ i
void Key451013();  // RCL ÷ PV
void Key451014();  // RCL ÷ PMT
void Key451015();  // RCL ÷ FV
void Key4520();    // RCL × d, d in parVal (R0 to R9)
void Key452011();  // RCL × n
void Key452012();  // RCL × i
void Key452013();  // RCL × PV
void Key452014();  // RCL × PMT
void Key452015();  // RCL × FV
void Key4521();    // RCL y^x d, d in parVal (R0 to R9)
void Key452111();  // RCL y^x n
void Key452112();  // RCL y^x i
void Key452113();  // RCL y^x PV
void Key452114();  // RCL y^x PMT
void Key452115();  // RCL y^x FV
void Key4530();    // RCL − d, d in parVal (R0 to R9)
void Key453011();  // RCL − n
void Key453012();  // RCL − i
void Key453013();  // RCL − PV
void Key453014();  // RCL − PMT
void Key453015();  // RCL − FV
void Key4540();    // RCL + d, d in parVal (R0 to R9)
void Key454011();  // RCL + n
void Key454012();  // RCL + i
void Key454013();  // RCL + PV
void Key454014();  // RCL + PMT
void Key454015();  // RCL + FV
// The program steps 44|o|t and 45|o|t of the sixty handlers.
std::vector<StepRow> registerArithmeticStepRows();

}  // namespace Calculator
