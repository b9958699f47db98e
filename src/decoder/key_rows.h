// The rows of the key-press decoder: for a key code and the pending prefix code,
// the spoken name and what the key does.
#pragma once

#include <cstdint>
#include <string>

namespace Decoder::detail {

struct Press {
    std::int64_t index;
    int code;
    std::string codeText;  // "5", "48": the fields of steps and prefix codes
};

using Action = void (*)(const Press&);

// How a row compares Calculator::LastFn: as a whole, or by its leading characters
// (an empty text then matches every value: the key's last row).
struct Pending {
    bool whole;
    const char* text;
};

enum class Kind {
    Record,  // program mode records the step; run mode runs it (or the row's action)
    Prefix,  // sets a new prefix code and its annunciator text, in both modes
    Act,     // never recorded: the row's action in both modes
};

inline constexpr int kDigit = -1;  // a row of every digit key

struct Row {
    int code;
    Pending pending;
    const char* spoken;  // '#' stands for the key code text; "" speaks nothing
    Kind kind;
    Action action = nullptr;            // Record: run mode's own action; Act: the action
    const char* prefix = nullptr;       // Prefix: the new prefix code
    const char* annunciator = nullptr;  // Prefix: its annunciator text
    const char* spokenInProgram = nullptr;
    bool (*when)() = nullptr;  // a setting the row also needs

    constexpr Row inProgram(const char* name) const
    {
        Row row = *this;
        row.spokenInProgram = name;
        return row;
    }
    constexpr Row only(bool (*condition)()) const
    {
        Row row = *this;
        row.when = condition;
        return row;
    }
    bool isLastRow() const { return !pending.whole && pending.text[0] == '\0'; }
};

// The first row of the key that applies to the pending prefix code, or null.
const Row* findRow(int code, const std::string& lastFn);

// The step a Record row records in program mode and runs in run mode, for the
// pending prefix code in Calculator::LastFn.
std::string recordedStep(const Row& row, const Press& press);

// Hands a text to speech while spoken feedback is on.
void speak(const std::string& text);

}  // namespace Decoder::detail
