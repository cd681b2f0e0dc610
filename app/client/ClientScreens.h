#pragma once

namespace host {
class Engine;
}

// The screen side of a headless run: built-in resources from "fixtures/ui" under the working
// folder when it exists, the canvas layers, the preview kit kept across scene loads, and the
// floating tips driven by the frame loop.
void BuildClientScreens(host::Engine& engine);
