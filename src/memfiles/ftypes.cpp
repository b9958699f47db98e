#include "memfiles/ftypes.h"

namespace Ftypes {
void _Initialize() {}
}  // namespace Ftypes
