#pragma once

namespace host {

class GameObject;

// The longest main duration among the particle systems on the object and on its direct children
// (children without one are skipped); 0 when there is none.
float LongestMainDuration(const GameObject& effect);

}  // namespace host
