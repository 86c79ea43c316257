// GoogleTest entry point: one real interpreter, with the stub table the
// package's objects call through.
#undef USE_TCL_STUBS
#include <gtest/gtest.h>
#include <tcl.h>
#include "tests/unit/tclenv.h"

#undef Tcl_InitStubs
extern "C" const char* Tcl_InitStubs(Tcl_Interp* interp, const char* version, int exact);

namespace {
Tcl_Interp* shared = nullptr;
}

Tcl_Interp* brennic::test::Interp() { return shared; }

int main(int argc, char** argv) {
    Tcl_FindExecutable(argv[0]);
    shared = Tcl_CreateInterp();
    if (!Tcl_InitStubs(shared, "8.6", 0)) return 2;
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    Tcl_DeleteInterp(shared);
    return rc;
}
