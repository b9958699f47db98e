// The program's file types.
#pragma once

namespace Ftypes {
// Registers the file types; runs once, early at start-up.
void _Initialize();
}  // namespace Ftypes
