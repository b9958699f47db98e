// The computations of the financial keys report a failure by its detail alone:
// the key handler that called them gives the title.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/global_methods.h"
#include "engine/global_variables.h"

namespace Global_Methods {

inline void setDetail(const std::string& detail)
{
    Global_Variables::bError = true;
    Global_Variables::errMsg = detail;
}

// No result that left the double range is stored: true after the report.
inline bool refuseNonFinite(std::initializer_list<double> results, const std::string& title)
{
    for (const double result : results)
        if (!std::isfinite(result)) {
            setError(title, "Result out of range");
            return true;
        }
    return false;
}

}  // namespace Global_Methods
