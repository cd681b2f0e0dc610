#pragma once

// The role-control model's flags that the HUD reads and writes.
class RoleControlProxy {
public:
    RoleControlProxy() = delete;

    // The joystick steers the hero; the HUD clears it when it becomes active.
    static inline bool isJoyStick = false;
};
