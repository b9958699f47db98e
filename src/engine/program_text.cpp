#include "engine/program_text.h"

#include "engine/calculator.h"
#include "engine/global_methods.h"

namespace Calculator {

std::string CodeToKeySeq(const std::string& step)
{
    return step;
}

void DisplayPrg()
{
    dspLine = "+000";
}

}  // namespace Calculator

namespace Global_Methods {

std::string PrgmDisplay(std::int64_t)
{
    return {};
}

}  // namespace Global_Methods
