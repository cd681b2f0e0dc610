#pragma once

#include "host/scene/Component.h"

namespace host {

// Level-of-detail switching on a model: which level is forced (-1 lets distance decide). No
// meshes; the state is what a renderer would read.
class LodGroup : public Component {
public:
    int ForcedLevel() const { return forcedLevel_; }
    void ForceLOD(int level) { forcedLevel_ = level < 0 ? -1 : level; }

private:
    int forcedLevel_ = -1;
};

}  // namespace host
