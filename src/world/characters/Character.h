#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "host/anim/ModelTemplate.h"
#include "host/nav/NavMesh.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "world/characters/CharacterDamageType.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/movement/ISynchrMachine.h"

namespace host {
class Animator;
class CapsuleCollider;
class GameObject;
class LodGroup;
class NavMeshAgent;
class SkinnedMeshRenderer;
class Transform;
}  // namespace host
class MovableComp;
class CharacterInfoBar;
struct HeadBarWalk;
class MotionGhostEffect;

// The component every world character carries: it joins the entity record to the loaded model and
// the parts that move and show it, and owns the status machines through which moves, death and
// battle run. The factory fills the record, collider, agent and mover before the first frame.
class Character : public host::Component {
public:
    Character();
    ~Character() override;

    std::shared_ptr<CharacterVo> characterVo;
    host::Handle<host::GameObject> characterInfoBar;
    // Beside the bar's handle: a walking character's frame reads both, and the fields below.
    host::Handle<host::CapsuleCollider> collider;

private:
    // The head bar's record (never freed), which names the target of the bar's object's handles
    // (Handle::Target): while the handle holds that target, the record's step is the bar's, and
    // the component last found (further down, read by the bar's own frame) is the bar.
    mutable HeadBarWalk* infoBarWalk_ = nullptr;

public:
    bool isInit = false;
    bool visibel = true;
    bool posInvalid = false;
    bool isViolent = false;
    bool Translucent = false;
    host::Handle<host::GameObject> modelObj;
    host::Handle<host::Animator> animator;
    host::Handle<host::Component> audioSource;
    host::Handle<host::NavMeshAgent> navMeshAgent;
    host::Handle<host::SkinnedMeshRenderer> meshRendere;
    host::Handle<MovableComp> movableComp;
    host::Handle<host::LodGroup> lodSwitcher;
    std::unique_ptr<host::NavMeshPath> navMeshPath;
    bool hasDestroyed = false;
    std::unique_ptr<CharacterFms> fms;
    std::unique_ptr<CharacterFms> aiFms;
    // Movement reporter: only the hero and the hero's mount have one.
    std::unique_ptr<ISynchrMachine> synchrMachine;
    float aiTime = 0;
    float hurtTime = 0;
    bool isMove = false;
    float moveSpeed = 5;
    glm::vec3 moveDirect{0, 0, 0};
    glm::vec3 targetPoint{0, 0, 0};
    int moveType = 0;
    int moveSubType = 2;
    bool isNavOut = false;
    std::optional<std::vector<glm::vec3>> path;
    glm::vec3 nextPos{0, 0, 0};
    host::Handle<host::GameObject> dustEffect;
    host::Handle<host::GameObject> shadow;
    // The battle entity action combat hangs on the object; none while combat is absent.
    host::Handle<host::Component> characterWrap;
    host::Handle<MotionGhostEffect> motionGhostEffect;

    host::Transform& Trans() const { return GetTransform(); }
    bool isHero() const;

    virtual void addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation,
                             bool isCamera);
    virtual void findRoad(const glm::vec3& targetPos, int type) { runToPoint(targetPos, false, type); }
    virtual void die();
    virtual void dispose();
    virtual void violent(bool) {}

    void setVisibel(bool visible);
    void setTranslucent(int) {}
    // The body renderer's material takes the named shader (the renderer is looked up once).
    void setRoleShader(const std::string& shaderName);
    // The record says hidden: hidden now, even when the flag already said so.
    void checkHide();
    // The body fades towards transparent (true) or back to opaque.
    void setAlphaEffect(bool inAlpha);
    void playDissolveEffect();
    // After-images: attached once, started with a delay (0 keeps the stored one), stopped.
    void addGhost();
    void playGhost(float ghostDelay, float showTime, const glm::vec4& defaultColor);
    void stopGhost();
    // The effect of that resource row kept as `dustEffect`, hidden until a run shows it.
    void addDustEffect(std::int32_t resId);
    // The first skinned mesh renderer below the character, held once found.
    host::SkinnedMeshRenderer* bodyRenderer();
    void playAnimation(const std::string& animationName, float transitionDuration);
    // The ground shadow effect, kept as `shadow` under the character once it has loaded.
    void addRoleShadow();
    // The hero's jump trail on both hands: the worn wing's, else the clan's own.
    void DoChangeTrailEffect();

    // Ground placement: the ground is layer 8, probed straight down over 300 m.
    glm::vec3 getTargetPosByRay(const glm::vec3& pos) const;
    void setTargetPosByRay(float targetX, float targetY, float targetZ);
    void resetRealPoint();
    bool checkTargetPoint(const glm::vec3& targetPoint, float range) const;

    // Moves.
    void runToPoint(const glm::vec3& targetPos, bool isSyn, int type);
    void runToDirect();
    void runStop(bool isSyn);
    bool isFindRoadOver(bool isCheck);
    void move(const glm::vec3& targetPos);
    void checkPath();
    void checkPathList();
    const std::vector<glm::vec3>* getFindPath() const { return path ? &*path : nullptr; }
    void changeMoveStatus();
    void setSpeed(float speed);
    // New hit points: the head bar and the floating number see the change first (they read the old
    // value), then the record keeps the new one.
    void changeHp(int hp, int changeValue, int senderUid, int damageType);
    // A floating number of the kind (and label kind, 0 for none) over the head, taken from the
    // number pool when it has one and no label is wanted; a buff float of the buff and float kind.
    void doPopUpHp(int type, int changeHp, int effectType, int leaderId);
    // The same number in the newer sheet's damage types (label Default for none).
    void DoChangeHp(CharacterDamageType hpType, CharacterDamageType effectType, int changeHp);
    void doPopUpBuff(std::int32_t id, int type);
    // The head bar under the head-bar layer, with its first calls by type; nothing for mounts, a
    // record without a type, or while the layer is not open.
    void addCharacterInfoBar();
    // The head bar's component, or none.
    CharacterInfoBar* infoBar() const;
    // The head bar's title from the record's worn title and this name; nothing without a bar.
    void setTitleName(const std::string& name);

    // The frame's time as the world moves by it (the engine's scaled delta).
    static float FrameTime();

    // Every character's body machine in creation order is not kept: callers hold handles.

protected:
    friend class PlayerSynchrMachine;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What the subclasses change of the base: players (weapons shown with the body, no disposal
    // on death), a rider's mount keeping the turn, mounts showing their own object.
    virtual bool isPlayerClass() const { return false; }
    virtual bool isHorseClass() const { return false; }
    virtual bool ridesHorse() const { return false; }
    virtual void showOrHideWeapon(bool) {}
    // Where a path move is allowed to start from: players and robot NPCs walk navigation paths.
    bool walksNavigationPaths() const;
    // A player's clan override arrived: its clips go in, the model shows, a dead hero lies down,
    // a hidden record hides.
    void installAnimatorOverride(const host::ModelTemplate::Override& clips);
    // The animator override a player's model takes: its clan's.
    virtual int animatorOverrideId() const;
    bool detouring_ = false;
    // Runs the action on this character after the seconds, unless it is gone or disposed by then.
    void After(float seconds, std::function<void(Character&)> action);

private:
    // The head bar's component as last found (with infoBarWalk_ above).
    mutable host::Handle<CharacterInfoBar> infoBarFound_;
};
