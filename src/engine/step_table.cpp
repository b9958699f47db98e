/*
 * Collects the rows of six providers into one hash map on the first lookup that needs it, then
 * answers findStepHandler from that map. An exact match goes before a row that leaves the third
 * field open.
 */
#include "engine/step_table.h"

#include <cstdint>
#include <unordered_map>

namespace Calculator {

namespace {

std::int64_t packStep(int first, int second, int third)
{
    // Fields are small; 16 bits each with an offset keeps -1 and -2 apart.
    auto field = [](int value) { return static_cast<std::int64_t>(value + 2) & 0xFFFF; };
    // The step {42, 13, -1} becomes the fields 44, 15 and 1.
    return (field(first) << 32) | (field(second) << 16) | field(third);
}

const std::unordered_map<std::int64_t, KeyHandler>& table()
{
    static const std::unordered_map<std::int64_t, KeyHandler> rows = [] {
        std::unordered_map<std::int64_t, KeyHandler> map;
        for (auto provider : {entryStepRows, programStepRows, arithmeticStepRows, registerStepRows,
                              tvmStepRows, financialStepRows})
            for (const StepRow& row : provider())
                map[packStep(row.first, row.second, row.third)] = row.handler;
        return map;
    }();
    return rows;
}

// Beyond these bounds the 16-bit mask could give two different steps the same key.
bool fieldInRange(int value) { return value >= kAnyField && value < 0xFFFF - 2; }

}  // namespace

KeyHandler findStepHandler(int first, int second, int third)
{
    if (!fieldInRange(first) || !fieldInRange(second) || !fieldInRange(third))
        return nullptr;
    const auto& rows = table();
    if (auto it = rows.find(packStep(first, second, third)); it != rows.end())
        return it->second;
    // A step without a third field carries -1 and so never reaches an any-field row.
    if (third >= 0)
        if (auto it = rows.find(packStep(first, second, kAnyField)); it != rows.end())
            return it->second;
    return nullptr;
}

}  // namespace Calculator
