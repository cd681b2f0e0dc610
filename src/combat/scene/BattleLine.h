#pragma once

#include <cstdint>

class EffectCache;
class IEntityChar;

// The hate line of a boss: an effect stretched from the boss to the player it hates.
class BattleLine {
public:
    BattleLine(std::int32_t boss, std::int32_t player) : fromId(boss), toId(player) {}

    // Finds both ends again by their ids.
    void Resolve();
    // One frame: the line follows both ends and stretches towards their distance at 5 m/s, or
    // shrinks to it at once; an end that is gone or dead recycles the line.
    void Update(float deltaTime);
    // Hands the effect back and forgets both ends; the line waits for the next message of its boss.
    void Recycle();

    // Both ends known (they may have died since).
    bool Resolved() const { return resolved_; }
    IEntityChar* from() const;
    IEntityChar* to() const;

    std::int32_t fromId = 0;
    std::int32_t toId = 0;
    EffectCache* effect = nullptr;

private:
    // The ends are held by id: a character may leave the scene between two frames.
    bool resolved_ = false;
};
