#pragma once

#include <optional>

#include "core/records/HeroPo.h"
#include "world/characters/Character.h"

// A companion hero (kind 11) or pet (kind 14) walking beside a player: its quality ring, its
// lines to its own player, and it is seen as its leader is.
class Knight : public Character {
public:
    // The companion row; none for pets and companions the table lacks.
    std::optional<HeroPo> heroPo;
    float talkTime = 0;

    void addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation,
                     bool isCamera) override;
    void addQualityEffect();
    // The ring of a companion's quality (2 to 5); 0, none, for any other.
    static std::int32_t qualityEffectId(std::int32_t quality);

protected:
    void Start() override;
    void Update() override;

private:
    void updateTalk();
    void followLeaderVisibility();
};
