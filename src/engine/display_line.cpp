#include "engine/display_line.h"

#include "engine/calculator.h"
#include "engine/global_methods.h"

namespace Calculator {

void DisplayX()
{
    dspLine = Global_Methods::Display(Stk[1]);
}

void DisplayEdit()
{
    dspLine = editNum;
}

}  // namespace Calculator
