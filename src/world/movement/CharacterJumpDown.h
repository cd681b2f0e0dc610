#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "host/physics/Physics.h"
#include "world/characters/CharacterFms.h"

class Character;
class Player;

// The fall at the end of a jump: gravity -10 from standing still, carried on at 6 units/s,
// landing once the ground is within the landing threshold below. Over a gap a look-ahead of up
// to 20 strides finds where the ground resumes and the player glides there; with none it lands on
// the last ground it found. The hero tells the server it falls.
class CharacterJumpDown : public ICharacterStatus {
public:
    static constexpr float kGravity = -10;
    static constexpr float kProbeLength = 1000;
    static constexpr int kPrejudgeStrides = 20;
    static constexpr float kGlideArrive = 0.18f;

    explicit CharacterJumpDown(Character& me);
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override;
    void exit() override;

    // The landing threshold: the player lands below this many frame times above the ground.
    float _toCusionY = 24;
    glm::vec3 forwardPos{0, 0, 0};
    float prejudgeTime = 0;
    float endTime = 0;

private:
    void step(bool again);
    bool rastToGround();
    bool rastToPrejudge();
    bool nearGround() const;
    void transToNext();

    Player* _me;
    glm::vec3 _ray{0, 0, 0};
    std::optional<host::RaycastHit> _rhitGround;
    glm::vec3 _deltaPos{0, 0, 0};
    glm::vec3 _displacement{0, 0, 0};
    float _g = kGravity;
    float _vY = 0;
};
