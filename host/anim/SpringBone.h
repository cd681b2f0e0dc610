#pragma once

#include "host/scene/Component.h"

namespace host {

// Secondary motion of hair and cloth on a model's bone chain. No simulation: the component's
// enabled flag is what a renderer would honour, and the bone it swings.
class SpringBone : public Component {
public:
    std::string bone;  // the child that swings, by name; empty for the object itself
};

}  // namespace host
