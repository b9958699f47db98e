// Texts of program steps: key sequence text and the program-mode display line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Calculator {

// "[ f ] [ NPV ]" for "42|13".
std::string CodeToKeySeq(const std::string& step);
// Writes the program-mode display text of the current line (and its tape line).
void DisplayPrg();

}  // namespace Calculator

// Reading a step's fields, shared by the step texts and by step execution.
namespace ProgramStep {

// A step split at "|": one, two or three fields that may name an operation, or
// kManyFields for a step that names none because it has four or more fields or a
// field longer than any key code is written. Such a step stands for itself, and the
// split never reads more of it than the first kMaxFieldBytes + 1 bytes of each of
// its first three fields, however long it is (a file may bring megabytes).
inline constexpr std::size_t kManyFields = 4;
inline constexpr std::size_t kMaxFieldBytes = 32;

struct Fields {
    std::array<std::string_view, 3> field{};  // the fields while count is 1 to 3
    std::size_t count = 0;
};

Fields split(std::string_view step);

// The operation of a three-field step: field 1 x 100 + field 2, each read as a
// truncated whole number. Fields far outside any key code give kNoOperation.
inline constexpr std::int64_t kNoOperation = -1;
std::int64_t operationKey(std::string_view first, std::string_view second);

// A line number by the pattern "000" ("007", "1000", "-005").
std::string threeDigits(std::int64_t line);

}  // namespace ProgramStep
