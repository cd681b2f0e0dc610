#pragma once

#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The local player's joystick between two notifications: whether it is held, where it steers the
// hero, the last heading and when the steering and the jump were last sent. The facade makes it
// once; a logout puts it back to its first state.
class RoleControlProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RoleControlProxy";

    RoleControlProxy();
    ~RoleControlProxy() override;

    // The registered model, or nullptr outside a facade or before the facade has made it.
    static RoleControlProxy* Current();

    void Reset() override;

    // Seconds of game time.
    float _jumpTime = 0;
    bool isJoyStick = false;
    glm::vec3 moveVec{0, 0, 0};
    // Degrees; 0 means no heading yet, so the next steering step is always sent.
    double touchDegree = 0;
    float _lastPositionTime = 0;
};
