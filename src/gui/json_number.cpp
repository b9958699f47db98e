/*
 * Each reader checks the JSON type before converting, so a wrong type gives nothing instead of
 * Qt's default value.
 */
#include "gui/json_number.h"

#include <QString>

namespace JsonRead {

std::optional<bool> flag(const QJsonValue& value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<double> number(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// The two defaults differ only when toInteger falls back to them.
std::optional<std::int64_t> integer(const QJsonValue& value)
{
    // A stored 0 gives 0 both times and is accepted, while 2.5 gives 0 and then 1 and is refused.
    if (!value.isDouble() || value.toInteger(0) != value.toInteger(1))
        return std::nullopt;
    return value.toInteger();
}

std::optional<std::string> text(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

}  // namespace JsonRead
