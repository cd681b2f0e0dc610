#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "host/scene/Object.h"
#include "world/characters/Character.h"
#include "world/scene/SceneObjectFactory.h"

class Horse;
struct ResourcePo;
namespace host {
class Transform;
}

// Players, and the kinds that look like players: robots, the hero and the test hero. On top of a
// character it keeps what a player wears and rides (weapons on bones, the wing, the mount, the
// avatar parts and dress textures, the camouflage form) and the chain of up to four jumps.
class Player : public Character {
public:
    // The wing is played again (or made when it is missing) every this many frames.
    static constexpr long long kWingRefreshFrames = 800;

    // Set-up: the base statuses, then the jumps and the animation playback.
    Player();

    host::Handle<host::GameObject> goWeapon;
    host::Handle<host::GameObject> goWeaponLeft;
    // The head node the jump-up status would use; nothing sets it.
    host::Handle<host::Transform> headNode;
    // The current jump of the chain: 0 on the ground, 1 to 4 in the air.
    int jumpNum = 0;
    bool isSprint = false;
    bool isPrejudge = false;
    bool isJumpFindRoad = false;
    glm::vec3 awardPos{0, 0, 0};
    glm::vec3 jumpFindPoint{0, 0, 0};
    glm::vec3 jumpStartPoint{0, 0, 0};
    bool isRidingHorse = false;
    int ridingType = 0;
    host::Handle<Horse> horse;
    glm::vec3 inHorsePos{0, 0, 0};
    // The move a mount change interrupted, resumed after it; zero when none.
    glm::vec3 oldTargetPoint{0, 0, 0};
    // The wing object.
    host::Handle<host::GameObject> bodyEffect;
    bool m_isCamera = false;
    // Fired once when the next model has been attached; the model is attached from then on.
    std::function<void(Player&)> LoadOkCallback;
    bool IsLoadOk = false;

    void doJump();
    bool isJump() const;
    void doSprint() {}
    void upOrDownHorse(bool bol);
    void requestMountMyHorse();
    void requestDisMountMyHorse();
    void addHorse();
    void addHorseModel(int horseId);
    void removeHorse();
    void removeHorseModel();
    void clearHorse();
    void addBodyWing(int effectId);
    void removeBodyWing();
    void checkWingPos();
    void SetWingsLayer(int layer);
    void showOrHideWeapon(bool bol) override;
    void HideWeapon(bool bol);
    void bindWeapon();
    virtual void addWeapon(int resId);
    void updateAvatar(int modelAvatar, int weaponAvatar, int wingAvatar, int horseId, bool isCamouflageState,
                      int faceId = 0, int eyeSocketId = 0, int eyeBallId = 0, int mouseId = 0);
    void UpdateSkinTexture(int dressId, int faceId, std::function<void(host::GameObject&)> action);
    // A texture on the skinned mesh's material, or one material per texture of a set (copies of the
    // current material); nothing for none.
    void SetSkin(const SceneObjectFactory::SkinTextures& obj);

    void addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation,
                     bool isCamera) override;
    void dispose() override;

protected:
    void Start() override;
    void Update() override;
    bool isPlayerClass() const override { return true; }
    bool ridesHorse() const override { return isRidingHorse; }
    int animatorOverrideId() const override;

private:
    void sendMount(int id) const;
    // The move a mount change interrupts: the player's own, or its mount's.
    glm::vec3 ownMoveTarget() const;
    glm::vec3 mountMoveTarget() const;
    void resumeOldTarget();
    void seat(Horse& mount, const ResourcePo& row, float yaw, bool checkRiding);
    void createMount(int modelId, bool checkRiding);
    void playJumpEffects();

    // Loads still on their way carry the count at their start: a later request replaces them.
    int weaponLoads_ = 0;
    int wingLoads_ = 0;
};
