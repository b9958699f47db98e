// Loading a memory file the user picks.
#pragma once

namespace File_Actions {
// Asks for a memory file and loads it into the calculator memory; reports a bad
// file and changes nothing then. The callers renew the display afterwards.
void MemoryLoad();
}  // namespace File_Actions
