// Shared services of the core: sounds, the error report, tape lines and display text.
#pragma once

#include <cstdint>
#include <string>

namespace Global_Methods {

// 0 click, 1 release, 2 glass, 3 run/stop, 4 stapler, 5 swift, 6 type-return;
// any other number plays the error sound.
void PlaySound(std::int64_t n);

// Takes the pending error report (clears bError), then writes its tape line, speaks
// it and shows it in the modal dialog.
void ShowErrorMessage();

// Display text of a number by the number format, decimals, digits and separators.
std::string Display(double value);
std::string FormatFIX(double value);
std::string FormatSCI(double value);
std::string FormatENG(double value);
std::string FormatALL(double value);

// Fixed-column key codes of the step on a program line, for the memory panel.
std::string PrgmDisplay(std::int64_t line);

// --- helpers every key handler shares ---

// Fills the error report.
void setError(const std::string& title, const std::string& detail);
// Raises the report with its detail alone: the key handler has given the title.
void setDetail(const std::string& detail);
// Writes one tape line, only while tape printing is on.
void printTape(const std::string& keys, const std::string& text);
// The tape line with the display text of X that shows a number still being keyed in.
void printPendingEntry();
// Display text of X.
std::string displayOfX();

}  // namespace Global_Methods
