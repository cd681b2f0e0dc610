#pragma once

#if CLIENT_DEV_TOOLS

#include <functional>
#include "world/characters/Player.h"
#include "world/characters/Player.h"

#include "core/seam/Seam.h"

class HeroTest;

// What the test hero asks of combat, which drives it; start-up or the harness fills the entries,
// an empty one does nothing.
struct HeroTestSeams : SeamOwner<HeroTestSeams> {
    // Its combat wrapper joins combat's character list.
    Seam<void(HeroTest&)> addToCharacterList{this, "addToCharacterList", Provider::CombatHarness};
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
