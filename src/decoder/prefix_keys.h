// The f and g prefix keys: they change Calculator::LastFn only.
#pragma once

namespace Calculator {

void Key42();  // f: sets "42", or cancels a pending f
void Key43();  // g: RCL g after RCL, cancels a pending g, else sets "43"

}  // namespace Calculator
