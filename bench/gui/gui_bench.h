// What the GUI benchmarks share with their main().
#pragma once

#include <functional>

namespace GuiBench {

// Widgets a benchmark keeps from one run to the next must go while the QApplication
// still exists; main() calls these, last registered first, before it ends.
void releaseBeforeQuit(std::function<void()> release);

}  // namespace GuiBench
