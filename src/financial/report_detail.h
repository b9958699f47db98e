// The computations of the financial keys report a failure by its detail alone:
// the key handler that called them gives the title.
#pragma once

#include <string>

#include "engine/global_variables.h"

namespace Global_Methods {

inline void setDetail(const std::string& detail)
{
    Global_Variables::bError = true;
    Global_Variables::errMsg = detail;
}

}  // namespace Global_Methods
