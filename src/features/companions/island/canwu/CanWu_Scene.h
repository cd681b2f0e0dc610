#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}  // namespace host

// A marker of the comprehension scene's stage: it holds an object and a transform and does nothing
// with them.
class CanWu_Scene : public host::Component {
public:
    host::Handle<host::GameObject> target;
    // The object whose transform it refers to.
    host::Handle<host::GameObject> trans;
};
