// What the GUI benchmarks share with their main().
#pragma once

#include <functional>

namespace GuiBench {

// Widgets a benchmark keeps from one run to the next must go while the QApplication
// still exists; main() calls these, last registered first, before it ends.
void releaseBeforeQuit(std::function<void()> release);

// A fresh calculator with default settings and the GUI's values as at process start:
// every benchmark begins here.
void resetState();

}  // namespace GuiBench
