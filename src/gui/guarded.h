// Runs GUI work that reaches the core; an exception that escapes it is reported in
// one box (its type, two CRs, its message) and the program goes on.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Guarded {
// The box text of an exception: demangled type name, "\r\r", what().
std::string reportText(const std::exception& error);
std::string reportText();  // the current unknown exception
// Shows the box for the exception being handled (call from a catch block).
void reportCurrentException();
}  // namespace Guarded

template <typename Work> void guarded(Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        Guarded::reportCurrentException();
    }
}
