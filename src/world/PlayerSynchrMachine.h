#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "world/ISynchrMachine.h"

class ByteArray;

// The hero's reporter (also the reporter of the hero's mount, which shares the hero's record):
// move, stop, jump and position requests to the server, built from the owner's position, facing
// and target. Only a player record reports; anything else is dropped.
class PlayerSynchrMachine : public ISynchrMachine {
public:
    static constexpr int CMD_MAP_MOVE_POS = 18102;
    static constexpr int CMD_MAP_JUMP = 18103;
    static constexpr int CMD_MAP_JUMPDOWN = 18107;
    static constexpr int CMD_MAP_JUMPPOS = 18108;
    static constexpr int CMD_MAP_JUMPEND = 18109;
    static constexpr int CMD_MAP_MOVE_START1 = 18200;
    static constexpr int CMD_MAP_MOVE_END1 = 18201;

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
    void writePos(ByteArray& msg, const glm::vec3& metres) const;
    void sendPosDirect(int commandId) const;
    void sendPos(int commandId) const;
    void sendJump(int commandId) const;

    Character& _me;
};
