#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "host/scene/Object.h"
#include "world/characters/HeroModelCache.h"
#include "world/characters/Player.h"

namespace host {
class Transform;
}

// The player the local user controls, one per scene: its AI machine (idle, following the captain,
// automatic battle), the movement reporter, path moves, the jump path that chains jumps over gaps
// and walls, following the team captain, teleports, camouflage and its periodic checks.
class LookAtCameraIK;

class Hero : public Player {
public:
    // The footstep dust under the hero.
    static constexpr int kDustEffect = 90052;
    // The jump path lands or ends its walk this near (planar metres) to its point.
    static constexpr float kJumpArrive = 2.0f;
    // A jump path's walk goes this far per step.
    static constexpr float kJumpWalkStep = 3.0f;

    Hero();

    host::Handle<host::GameObject> handTrailEffect;
    host::Handle<host::GameObject> handTrailEffectLeft;
    // The gather or transmit effect under the hero.
    host::Handle<host::GameObject> otherEffect;
    // The head turn towards the camera, made on first use.
    host::Handle<LookAtCameraIK> lookAtCameraIK;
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
    // 1 starts looking at the main camera, 2 looks away again, 3 stops; 2 and 3 need a look begun.
    void setLookAtCameraIK(int lookState);

    // The periodic checks of the frame.
    void checkHeroUseItem();
    void checkHeroInBotArea();
    void chechHeroInSceneDescArea();
    void checkHeroInSceneCloseToNpcArea();

protected:
    void Start() override;
    void Update() override;

private:
    // One frame of the jump path.
    void jumpFindRoadStep();
    void jumpStep();
    void jumpWalk();
    // The mount when the hero rides one, else the hero.
    Character& mover();

    // The tavern model is consulted from the first 150th frame on.
    bool botProxyKept_ = false;
    // The end of the walk step under way, zero when none.
    glm::vec3 jumpWalkPoint_{0, 0, 0};
};
