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

// A step split at "|". Only the first four fields are kept: a step of four or
// more fields names no operation, so count is all that matters about the rest.
struct Fields {
    std::array<std::string_view, 4> field{};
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
