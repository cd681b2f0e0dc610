#pragma once

// The render layers of the screens, the one table of their numbers and names: the engine's "UI"
// and the layer that effects shown over screens draw on.
namespace UILayers {
constexpr int UI = 5;
constexpr int UI_EFFECT = 12;  // "UI_Effect"
constexpr const char* kUIEffect = "UI_Effect";
// Names the layers above in the host's layer table; the screen root does it as it comes up.
void Define();
}  // namespace UILayers
