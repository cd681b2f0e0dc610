#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace host {

// The rendering and physics layers by name: 32 layers, the engine's own names filled in ("Default"
// 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5); the game names the others once at
// start-up. Main thread only.
class Layers {
public:
    // -1 for a name no layer has.
    static int NameToLayer(const std::string& name);
    // Empty for an unnamed layer or one outside 0 to 31.
    static std::string LayerToName(int layer);
    // The mask of the named layers, one bit per layer; a name no layer has adds nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string> names);
    // Throws std::out_of_range for a layer outside 0 to 31.
    static void Define(int layer, std::string name);
    // Back to the engine's own names.
    static void ResetForTests();
};

}  // namespace host
