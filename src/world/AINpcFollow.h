#pragma once

#include <glm/vec3.hpp>

#include "world/CharacterFms.h"

class Character;
class NPC;

// A robot follower walking after its master to its slot beside it, at the master's speed; one
// left far behind is put next to the master at once.
class AINpcFollow : public ICharacterStatus {
public:
    explicit AINpcFollow(NPC& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override;
    void exit() override {}

    // Farther than this the follower is put beside the master; within Near it idles again.
    static constexpr float FarDistance = 15;
    static constexpr float NearDistance = 2;
    // The follower's place beside the master: followers take places by their index (world id
    // 30000 + index), alternately right and left of the master and a step behind.
    static glm::vec3 formationSlot(const Character& master, int index);

private:
    NPC& _me;
};
