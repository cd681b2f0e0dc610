#pragma once

#include <string>

namespace host {
class GameObject;
}

// An instance of the packaged template under the parent, or without it an empty object named
// after the path's last part, whose view then builds its declared widgets.
host::GameObject& InstantiatePracticeTemplate(const std::string& path, host::GameObject& parent);
