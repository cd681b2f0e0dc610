#pragma once

#include <string_view>

namespace host {

class GameObject;

// The first object named `name` in the subtree (the root included), depth first, active or not;
// nullptr when none.
GameObject* FindDeep(GameObject& root, std::string_view name);
// Puts the object and everything under it on the layer.
void SetLayerRecursively(GameObject& root, int layer);

}  // namespace host
