// A double as JSON can hold it: JSON has no infinity or NaN (Qt would write null,
// read back as 0), so an overflow is kept as the largest double and NaN goes as 0.
#pragma once

#include <QJsonValue>
#include <cmath>
#include <limits>

inline QJsonValue jsonNumber(double value)
{
    if (std::isnan(value))
        return 0.0;
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}
