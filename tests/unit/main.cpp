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

#if defined(__SANITIZE_ADDRESS__)
// Tests that show windows meet the caches the font and X libraries keep
// until the process ends; the script tests name the same libraries in
// tests/lsan.supp.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libXft.so\nleak:libX11.so\nleak:libxcb.so\nleak:libXrender.so\n";
}
#endif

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
