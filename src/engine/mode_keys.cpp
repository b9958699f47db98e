#include "engine/mode_keys.h"

#include "engine/calculator.h"

namespace Calculator {

void Key4209() {}
void Key4248() {}
void Key4236() {}
void Key439() {}

}  // namespace Calculator
