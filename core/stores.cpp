// No-op stand-ins for stores whose subsystem is not built yet; the
// subsystem's own definitions take precedence at link time.
#include "core/stores.h"

namespace brennic {

__attribute__((weak)) void InitBindingStores() {}
__attribute__((weak)) void DeleteBindingStores() {}
__attribute__((weak)) void InitOptionDatabase() {}
__attribute__((weak)) void DeleteOptionDatabase() {}
__attribute__((weak)) void InitNameBuffers() {}
__attribute__((weak)) void DeleteNameBuffers() {}
__attribute__((weak)) void InitColorSchemes() {}
__attribute__((weak)) void DeleteColorSchemes() {}
__attribute__((weak)) void SetRootWindow(unsigned long) {}
__attribute__((weak)) void ReleaseRegistry(HashList<WidgetBase>*) {}

}  // namespace brennic
