#pragma once

#include "world/characters/CharacterFms.h"

class Character;
class NPC;

// A retinue npc walking after its master, at the master's speed, to its slot 2 units from the
// master; one left far behind is put next to the master at once.
class AINpcFollow : public ICharacterStatus {
public:
    // Keeps the character only when it is an npc.
    explicit AINpcFollow(Character& me);
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override;
    void exit() override {}

    // Farther than this the npc is put beside the master; within Near it idles again.
    static constexpr double FarDistance = 15;
    static constexpr double NearDistance = 2;
    // The slot stands this far from the master.
    static constexpr float SlotRange = 2;

private:
    NPC* _me;
};
