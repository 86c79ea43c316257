// Shared interpreter for unit tests of code that calls Tcl through its stubs.
#pragma once
#include <tcl.h>

namespace brennic::test {
Tcl_Interp* Interp();
}
