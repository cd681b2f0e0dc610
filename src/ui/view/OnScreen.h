#pragma once

namespace host {
class RectTransform;
}

// Moves a part built without art as little as it takes for the whole of it to lie on the screen
// (its root canvas's rectangle), where a finger reaches it; a part under no canvas stays.
void KeepOnScreen(host::RectTransform& rect);
