#pragma once

#include <array>

#include "host/scene/Component.h"

namespace host {
class Button;
class Text;
}  // namespace host

// The tip box explaining the five base attributes: a full-size mask that closes it, the names and
// descriptions of attributes 1 to 5 and the career's introduction.
class RoleBaseAttrbuteTipsView : public host::Component {
public:
    host::Button* mask = nullptr;
    std::array<host::Text*, 5> names{};
    std::array<host::Text*, 5> descriptions{};
    host::Text* careerIntroduce = nullptr;
};

// The tip box explaining the career's fight attributes in one scrolling text.
class RoleFightAttributeTipsView : public host::Component {
public:
    host::Button* mask = nullptr;
    host::Text* detail = nullptr;
};
