#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "world/movement/ISynchrMachine.h"

// The hero's reporter (also the reporter of the hero's mount, which shares the hero's record):
// move, stop, jump and position requests to the server, built from the owner's position, facing
// and target. Only a player record reports; anything else is dropped.
class PlayerSynchrMachine : public ISynchrMachine {
public:
    // Seconds between two periodic position reports.
    static constexpr float kPosInterval = 1.0f;

    explicit PlayerSynchrMachine(Character& me) : _me(me) {}

    void update() override;
    void synMove() override;
    void synMoveEnd() override;
    void synMovePos() override;
    void synJump() override;
    void synJumpDirection() override;
    void synJumpDown() override;
    void synJumpEnd() override;
    void synJumpPos() override;

    // Metres to the server's centimetres: truncated toward zero, saturated at the int32 limits
    // (a value that is not a number is 0), so a character far off the map cannot wrap around.
    static std::int32_t ToCentimetres(float metres);

    // Game time of the last periodic report; 0 at first, so the first moving frame reports.
    float sysMovePosTime = 0;

private:
    bool reports() const;
    void sendPosDirect(int commandId) const;
    void sendPos(int commandId) const;
    void sendJump(int commandId) const;

    Character& _me;
};
