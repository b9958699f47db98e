// The financial keys' shared refusal of a result outside the double range.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/global_methods.h"
#include "engine/global_variables.h"

namespace Global_Methods {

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
