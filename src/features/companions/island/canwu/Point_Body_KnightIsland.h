#pragma once

#include <cstdint>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

class KnightIslandProxy;
namespace host {
class GameObject;
}  // namespace host

// A point of the pattern board. It holds its light and the model but does nothing of its own: the
// board tests the finger against the points' places.
class Point_Body_KnightIsland : public host::Component {
public:
    static constexpr std::int32_t kUnset = 999;

    host::Handle<host::GameObject> FG;
    std::int32_t ID = kUnset;
    KnightIslandProxy* mProxy = nullptr;

    void SetID(std::int32_t id) { ID = id; }
};
