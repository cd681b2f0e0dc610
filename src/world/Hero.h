#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "host/scene/Object.h"
#include "world/HeroModelCache.h"
#include "world/Player.h"

namespace host {
class Transform;
}

// The player the local user controls, one per scene: its AI machine (idle, following the captain,
// automatic battle), the movement reporter, path moves, the jump path that chains jumps over gaps
// and walls, following the team captain, teleports, camouflage and its periodic checks.
class Hero : public Player {
public:
    host::Handle<host::GameObject> handTrailEffect;
    host::Handle<host::GameObject> handTrailEffectLeft;
    // The gather or transmit effect under the hero.
    host::Handle<host::GameObject> otherEffect;
    bool isCaptain = false;
    float jumpTime = 0;
    float idle2Time = 0;
    bool isCamouflageState = false;
    HeroModelCache heroModelCache;

    void findRoad(const glm::vec3& targetPos, int type) override;
    void jumpFindRoad(const glm::vec3& targetPos);
    void checkFollowCaptain();
    void teleport(int map, int x, int y, int z);
    void moveToTransform(host::Transform* tran);
    void stopContinueMove();
    void SetCamouflageModel(int modelAvatar, int weaponAvatar, int wingAvatar, int horseId);
    void RecoverModel();
    bool BattleFinish() const;
    void resetHeroMaterial();
    void addJumpTrailEffect(int resId, int type, const std::string& nodeName);
    void showOrHideJumpTrailEffect(bool bol);
    void meditation(std::function<void()> finishedAction, float time);
    void playIdle2();
};
