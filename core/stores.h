// The process-wide stores of other subsystems that the package creates on its
// first load and deletes after its last interpreter is gone. Each subsystem
// defines its own pair; until it is built the weak no-op in stores.cpp stands.
#pragma once

namespace brennic {

void InitBindingStores();
void DeleteBindingStores();
void InitOptionDatabase();
void DeleteOptionDatabase();
void InitNameBuffers();
void DeleteNameBuffers();
void InitColorSchemes();
void DeleteColorSchemes();

class WidgetBase;
template <class T> class HashList;
// Releases a load's widget registry when no widget is left in it (the widget
// object defines it; widgets still registered keep their registry).
void ReleaseRegistry(HashList<WidgetBase>* registry);

// Owner window of every top-level window in plug-in mode.
void SetRootWindow(unsigned long handle);

}  // namespace brennic
