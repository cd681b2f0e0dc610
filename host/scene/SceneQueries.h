#pragma once

#include <string_view>

namespace host {

class GameObject;

// The first object named `name` in the subtree (the root included), depth first, active or not;
// nullptr when none.
GameObject* FindDeep(GameObject& root, std::string_view name);
// The first object active in the hierarchy, over every loaded scene, whose path ends with `path`
// ("Parent/Child/Leaf": an object named "Leaf" under "Child" under "Parent", wherever "Parent"
// stands); a name without '/' is matched alone. nullptr when none.
GameObject* FindActiveByPath(std::string_view path);
// Puts the object and everything under it on the layer.
void SetLayerRecursively(GameObject& root, int layer);

}  // namespace host
