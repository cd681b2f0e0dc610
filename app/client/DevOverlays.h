#pragma once

#include <ostream>

// --dev-overlays: the logger, the figures box and the log console on one object kept across scene
// loads. Does nothing in a build without the developer tools.
void AddDevOverlays();
// The controls of the last GUI event, one a line.
void DumpGuiControls(std::ostream& out);
