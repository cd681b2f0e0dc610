#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>

#include "core/seam/Seam.h"
#include "world/characters/Player.h"

class HeroTest;

// What the test hero asks of combat, which drives it; combat's registration fills the entries.
struct HeroTestSeams : SeamOwner<HeroTestSeams> {
    // It joins combat's battle list when it wakes, before its combat wrapper exists.
    Seam<void(HeroTest&)> addToCharacterList{this, "addToCharacterList", Provider::Combat};
    // Its combat wrapper made for the action configuration and initialised.
    Seam<void(HeroTest&, std::int32_t heroId)> createCharacterWrap{this, "createCharacterWrap",
                                                                   Provider::Combat};
};

// The developers' test hero: a player that the combat test harness drives locally, without a
// server. Counts as the local player for combat when it leads, else as an enemy player.
class HeroTest : public Player {
public:
    bool isLeader = false;

    void addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation,
                     bool isCamera) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

#endif
