#pragma once

#include <filesystem>
#include <string>

namespace host {
class Engine;
}

// The screen side of a headless run: built-in resources from "fixtures/ui" under the working
// folder when it exists, the canvas layers, the preview kit kept across scene loads, and the
// floating tips driven by the frame loop.
void BuildClientScreens(host::Engine& engine);

// Makes the screen templates' asynchronous loads wait or fail as the JSON file says
// (host::Resources::ScriptLoads). False, with the reason, for a file that cannot be read or of
// another shape.
bool ScriptScreenLoads(const std::filesystem::path& file, std::string& error);
