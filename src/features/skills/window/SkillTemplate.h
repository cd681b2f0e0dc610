#pragma once

#include <string>

namespace host {
class GameObject;
}

// An instance of the packaged screen template under the parent; without the template, an empty
// object named after the path's last part, whose view then builds its declared widgets.
host::GameObject& InstantiateSkillTemplate(const std::string& path, host::GameObject& parent);
