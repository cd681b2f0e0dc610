#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "host/physics/Physics.h"
#include "world/characters/CharacterFms.h"

class Character;
class Player;

// The rise of one jump of a player's chain: gravity -40 from the take-off speed, never sinking
// below 0.4 units/s, carried along the jump direction at the jump's speed for the rise time of
// the player's clan. Where the ground ahead is missing, a look-ahead finds where it resumes and
// the player glides there. The fourth jump keeps its height: it is the sprint.
class CharacterJumpUp : public ICharacterStatus {
public:
    static constexpr float kGravity = -40;
    static constexpr float kLowestRise = 0.4f;
    static constexpr float kProbeLength = 1000;
    // The way ahead is looked at from this far above the player, this far down.
    static constexpr float kWallProbeRise = 15;
    static constexpr float kWallProbeLength = 300;
    // A glide this near its point has arrived.
    static constexpr float kGlideArrive = 0.3f;
    static constexpr int kSprintJump = 4;

    explicit CharacterJumpUp(Character& me);
    bool isEnter(const StatusParameters& parameters) override;
    void enter() override;
    void update() override;
    void exit() override;

    float jumpTime = 0;
    float endTime = 0;
    glm::vec3 forwardPos{0, 0, 0};

private:
    void step(bool again);
    void verticalMove();
    bool rastToGround();
    bool rastToPrejudge(int count);
    void checkSwitchJumpDown();

    Player* _me;
    // The probe ray and its last ground hit, reused frame after frame.
    glm::vec3 _ray{0, 0, 0};
    std::optional<host::RaycastHit> _rhitGround;
    glm::vec3 _deltaPos{0, 0, 0};
    glm::vec3 _displacement{0, 0, 0};
    float _g = kGravity;
    float _vY = 0;
};
