#include "memfiles/file_actions.h"

namespace File_Actions {
void MemoryLoad() {}
}  // namespace File_Actions
