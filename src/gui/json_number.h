// Numbers and values between the state and JSON, for every file we write and read.
#pragma once

#include <QJsonValue>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// A double as JSON can hold it: JSON has no infinity or NaN (Qt would write null,
// read back as 0), so an overflow is kept as the largest double and NaN goes as 0.
inline QJsonValue jsonNumber(double value)
{
    if (std::isnan(value))
        return 0.0;
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

// A value of the expected JSON type; nothing for a value of another type, so the
// caller decides whether that keeps a default or refuses the file.
namespace JsonRead {
std::optional<bool> flag(const QJsonValue& value);
std::optional<double> number(const QJsonValue& value);
// A whole number inside the 64-bit range; a fraction or a larger number is none.
std::optional<std::int64_t> integer(const QJsonValue& value);
// As UTF-8, the core's text.
std::optional<std::string> text(const QJsonValue& value);
}  // namespace JsonRead
