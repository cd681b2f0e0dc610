/*
 * Gives combat code one handle on a world character: queries and commands go through to the
 * character, its data record, its state machine and its two controllers. The character is held by
 * a handle that can come up empty, so methods look it up again on every call and fall back to
 * zero, null or doing nothing. Init builds the action controller and then the battle controller;
 * the per-frame Update drives the latter and runs Init itself if that has not happened by the time
 * a model exists. How the character stands to the player (self, friend, enemy, pet, monster) is
 * worked out from class, team, camp and scene rules, then cached until refreshed.
 */
#include "combat/entity/CharacterWrap.h"

#include <vector>

#include "assets/ResourcesMgr.h"
#include "combat/CombatSeams.h"
#include "combat/action/ActController.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/scene/ActBatBehavior.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "world/FrameClock.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/characters/Robot.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"
#if CLIENT_DEV_TOOLS
#include "world/characters/HeroTest.h"
#endif

namespace {

constexpr int kClanEmei = 5;
constexpr int kClanWudu = 6;
// Monster sub-kinds that combat never targets.
constexpr int kUntargetableSubTypeA = 11;
constexpr int kUntargetableSubTypeB = 12;
// Upper bound on one refresh pass; characters past the first 1000 collected keep the identity they
// already hold.
constexpr std::size_t kMaxRefreshed = 1000;

// Decides which characters are forced onto local control in Init. With the development tools built
// in, the test hero counts as well.
bool IsSelfHero(const Character& character) {
#if CLIENT_DEV_TOOLS
    if (dynamic_cast<const HeroTest*>(&character)) return true;
#endif
    return dynamic_cast<const Hero*>(&character) != nullptr;
}

}  // namespace

// A cfgId of -1 asks for the action configuration to be looked up from the record's avatar, or
// from avatar 0 when there is no record. Any other value is used as given. The controllers are not
// built here but in Init.
CharacterWrap::CharacterWrap(Character& c, std::int32_t cfgId) : _character(&c) {
    // The scene component holds what every entity shares (the aiming indicator among it).
    if (ActBatBehavior* behaviour = ActBatBehavior::Instance(); behaviour && !behaviour->hasInit)
        behaviour->Init();
    _actionCfgId = cfgId;
    if (cfgId == -1) {
        const std::int32_t avatar = c.characterVo ? c.characterVo->modelAvatar : 0;
        _actionCfgId = ResourcesMgr::getInstance().GetActCfgId(avatar);
    }
}

CharacterWrap::~CharacterWrap() {
    // The pool keeps a pointer to each effect's owner: hand them back before this entity goes.
    EffectHelper::ReleaseOwner(*this);
}

// May run more than once, as when the model changes: each run finds the renderer again and
// replaces both controllers. The flags say which control the battle controller is to hold, and the
// hero overrides them.
void CharacterWrap::Init(bool hasOwnCtrl, bool hasRemoteCtrl) {
    Character* character = _character.Get();
    if (!character) return;
    if (character->meshRendere) {
        _renderer = host::Handle<host::Renderer>(character->meshRendere.Get());
    } else {
        _renderer = character->GetGameObject().GetComponentInChildren<host::Renderer>(true);
    }
    // The controllers of a previous model go first (the battle controller borrows the action one),
    // and with them the effects that followed the old model.
    if (_batCtrl || _actCtrl) EffectHelper::ReleaseOwner(*this);
    // Must come before the next line, whose assignment destroys the old action controller that the
    // battle controller still points to.
    _batCtrl.reset();
    _actCtrl = std::make_unique<ActController>(this);
    // Whatever the caller asked for, the hero gets the local control. This also covers the late
    // Init(false, true) from Update, which would otherwise leave the hero with a remote one.
    if (IsSelfHero(*character)) {
        hasOwnCtrl = true;
        hasRemoteCtrl = false;
    }
    // Built last because it borrows the action controller, and the entity passed here is its way
    // to reach it.
    _batCtrl = std::make_unique<BatController>(*this, hasOwnCtrl, hasRemoteCtrl);
    // Monsters get their identity at once, and again on every later Init. Other characters have
    // theirs worked out on the first call of type().
    if (dynamic_cast<Monster*>(character)) RefreshIdentity();
}

// Gives back the pooled effects only; the controllers live on until the next Init or the
// destructor.
void CharacterWrap::Dispose() { EffectHelper::ReleaseOwner(*this); }

void CharacterWrap::Update(float deltaTime) {
    if (_batCtrl) _batCtrl->Update(deltaTime);
}

// The frame entry without arguments: it supplies the frame's delta and passes on to the overload,
// which does nothing while there is no battle controller.
void CharacterWrap::Update() {
    Character* character = _character.Get();
    if (!character) return;
    // Characters whose class does not initialise its entity on its own do so once their model is in.
    if (!_batCtrl && character->modelObj) Init(false, true);
    Update(FrameClock::Delta());
}

void CharacterWrap::RefreshIdentity() { _identityType = GetIdentityType(); }

// Needed after a change that can turn friends into enemies or back, since cached identities do not
// follow team, camp or scene by themselves.
void CharacterWrap::RefreshAllIdentityType() {
    SceneController* scene = SceneController::instance();
    if (!scene) return;
    // The wraps are collected first and refreshed afterwards, so no identity code, which itself
    // looks up scene entities, runs in the middle of the walk over the map.
    std::vector<CharacterWrap*> wraps;
    for (const auto& [id, handle] : scene->characterMap()) {
        if (wraps.size() >= kMaxRefreshed) break;
        Character* character = handle.Get();
        if (!character) continue;
        if (auto* wrap = dynamic_cast<CharacterWrap*>(character->characterWrap.Get())) wraps.push_back(wrap);
    }
    for (CharacterWrap* wrap : wraps) wrap->RefreshIdentity();
}

// The value max doubles as "not known yet". A character that resolves to max is therefore
// evaluated again on each call until it gets a real identity, while any other result stays until
// RefreshIdentity.
IdentityType CharacterWrap::type() {
    if (_identityType == IdentityType::max) _identityType = GetIdentityType();
    return _identityType;
}

// The order of the tests matters. The hero is settled before the selectable check, so it is self
// even if its record says it can't be selected; for the classes below, that flag wins over team
// and camp.
IdentityType CharacterWrap::GetIdentityType() {
    Character* character = _character.Get();
    if (!character) return IdentityType::max;
    if (dynamic_cast<Hero*>(character)) return IdentityType::self;
#if CLIENT_DEV_TOOLS
    if (auto* test = dynamic_cast<HeroTest*>(character))
        return test->isLeader ? IdentityType::self : IdentityType::enemyPlayer;
#endif
    const CharacterVo* vo = character->characterVo.get();
    if (vo && !vo->isCanSelect) return IdentityType::ignore;
    IEntityChar* leader = ActBatSysUtils::Leader();
    if (dynamic_cast<Player*>(character)) {
        if (isFriend()) return IdentityType::friendPlayer;
        // Robots are judged by camp instead of by the scene's combat rules. With the leader in
        // camp 2, a robot in camp 0 or 2 is a friend and one in camp 3 an enemy. Without a leader
        // it is judged like any other player.
        if (dynamic_cast<Robot*>(character) && leader) {
            const std::int32_t camp = CampId();
            return camp == 0 || camp == leader->CampId() ? IdentityType::friendPlayer
                                                         : IdentityType::enemyPlayer;
        }
        // A player who is neither friend nor enemy yields max, so the question stays open and is
        // asked again at the next type().
        return isEnemy() ? IdentityType::enemyPlayer : IdentityType::max;
    }
    if (dynamic_cast<Knight*>(character)) {
        const std::int32_t ownerId = ParentId();
        // A record without an owner names nobody, not the hero.
        auto* owner = ownerId != 0
                          ? dynamic_cast<CharacterWrap*>(ActBatSysUtils::GetEntityById(ownerId, false))
                          : nullptr;
        // The owner has to be found as an entity, even when it is the leader. Until then the
        // result is max, so a pet that appears before its owner is resolved on a later call.
        if (!owner) return IdentityType::max;
        if (leader && ownerId == leader->Uid()) return IdentityType::selfPet;
        // Follows the owner's team only: a pet whose owner is not a teammate counts as an enemy's
        // pet, without asking isEnemy.
        return owner->isFriend() ? IdentityType::friendPlayerPet : IdentityType::enemyPlayerPet;
    }
    if (auto* monster = dynamic_cast<Monster*>(character)) {
        // One value carrying both flags, since nothing here tells a boss from a plain monster.
        const IdentityType bossMonster = IdentityType::monster | IdentityType::boss;
        // With no leader there is no camp to compare with. This answer is not max, so it is cached
        // and stays until the next refresh.
        if (!leader) return bossMonster;
        const int subType = monster->monsterPo.subType;
        if (subType == kUntargetableSubTypeA || subType == kUntargetableSubTypeB) return IdentityType::ignore;
        const std::int32_t camp = CampId();
        // Camp 0 means no side and never matches: a monster in camp 0 remains a target for a
        // leader also in camp 0, while two equal non-zero camps make it ignored.
        if (camp != 0 && camp == leader->CampId()) return IdentityType::ignore;
        return bossMonster;
    }
    return IdentityType::max;
}

// Team membership goes by the role id, not by the world id that targets use. Without a hero or
// known team data nobody is a friend.
bool CharacterWrap::isFriend() {
    SceneController* scene = SceneController::instance();
    if (!scene || !scene->hero() || !SharedFactsSeams::TeamKnown()) return false;
    return SharedFactsSeams::InMyTeam(DbId());
}

// Teammates are ruled out before the scene's rule is read, so no pkType can make one an enemy, not
// even 4, which accepts everybody else.
bool CharacterWrap::isEnemy() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero || isFriend()) return false;
    const CharacterVo* heroVo = hero->characterVo.get();
    const Character* character = _character.Get();
    const CharacterVo* vo = character ? character->characterVo.get() : nullptr;
    if (!heroVo || !vo) return false;
    // Without a scene record the type is 0, which falls to the default branch: nobody is an enemy.
    const int pkType = SceneController::curScenePo ? SceneController::curScenePo->pkType : 0;
    switch (pkType) {
        case 1:
            // Both sides must be in mode 1; a hero in mode 1 facing a player in mode 0 gets false.
            return heroVo->pkMode == 1 && vo->pkMode == 1;
        case 2:
            return vo->camp != heroVo->camp;
        case 3: {
            // Camp battles: those of another camp are the enemies; without the service nobody is.
            const std::optional<bool> same = SharedFactsSeams::SameCamp(vo->roleId);
            return same.has_value() && !*same;
        }
        case 4:
            return true;
        default:
            return false;
    }
}

void CharacterWrap::CleartTarget(int n) { CleartTarget(*this, n); }

// Slot 0 is the locked target and slot 1 the other one. Further numbers are turned away first
// because n indexes the slots directly. The scene's selection effect is cleared along with the
// slot.
void CharacterWrap::CleartTarget(IEntityChar& c, int n) {
    if (n != 0 && n != 1) return;
    c.Targets()[static_cast<std::size_t>(n)].reset();
    if (SceneController* scene = SceneController::instance()) scene->ClearSelectEffect(n == 0);
}

void CharacterWrap::SetBattleTarget(Character* ch, bool setLockedTarget) {
    if (!ch || !ch->characterVo) return;
    // Stores the world id alone and leaves the point at zero, so users must find the character by
    // id to learn where it is.
    _targets[setLockedTarget ? 0 : 1] = BattleTarget(ch->characterVo->id);
}

// True on the leader and on teammates when the source belongs to one of the two clans and the
// leader has a team. The source never gets a frame for itself.
bool CharacterWrap::ShowFriendSelectFrame(std::int32_t sourceUid, std::int32_t sourceCareerClan) {
    if (sourceCareerClan != kClanEmei && sourceCareerClan != kClanWudu) return false;
    if (sourceUid == Uid()) return false;
    IEntityChar* leader = ActBatSysUtils::Leader();
    if (!leader || !SharedFactsSeams::HasMyTeam()) return false;
    return leader == this || isFriend();
}

// Hands the three flags over as a single mask; false until Init has built the battle controller.
bool CharacterWrap::CanInterruptAct() const {
    return _batCtrl && _batCtrl->CheckCurAbnormal(AbnormalType::notAttack | AbnormalType::notSpell |
                                                  AbnormalType::forceMove);
}

bool CharacterWrap::isAutoBattle() const { return _batCtrl && _batCtrl->IsAutoBattle(); }

void CharacterWrap::ToBattleState() {
    Character* character = _character.Get();
    if (character && character->fms) character->fms->changeStatus(CharacterStatusType::Battle, false);
}

void CharacterWrap::ToIdleState() {
    Character* character = _character.Get();
    if (character && character->fms) character->fms->changeStatus(CharacterStatusType::IDLE, false);
}

void CharacterWrap::ClearSrvActQueue() {
    if (_batCtrl) _batCtrl->ClearSrvActQueue();
}

// Everything travels as floats in a fixed order: state, skill, duration, this character's world
// id, source id. OpenSingSkill(120, 2.5) on character 42 sends 1, 120, 2.5, 42, -1, where -1
// stands for no source.
void CharacterWrap::SendBossSkillState(float state, int skillId, float duration, int sourceUid) {
    NotifyFacade(NotificationConstant::SET_BOSS_SKILL_STATE,
                 std::vector<float>{state, static_cast<float>(skillId), duration, static_cast<float>(Uid()),
                                    static_cast<float>(sourceUid)});
}

void CharacterWrap::OpenSingSkill(int skillId, float duration) {
    SendBossSkillState(1, skillId, duration, -1);
}
void CharacterWrap::OpenKeepSpellUI(int skillId, float duration) {
    SendBossSkillState(2, skillId, duration, -1);
}
// Both breaks send state 3 with duration -1, so the message itself does not say which kind of cast
// was broken.
void CharacterWrap::BreakSingSkill(int skillId, int fromUid) { SendBossSkillState(3, skillId, -1, fromUid); }
void CharacterWrap::BreakKeepSpell(int skillId, int fromUid) { SendBossSkillState(3, skillId, -1, fromUid); }

FSMStatus CharacterWrap::BaseState() const {
    const Character* character = _character.Get();
    if (!character || !character->fms) return FSMStatus::idle;
    // A plain cast by number, so FSMStatus must keep the same numbering as the status of the
    // character's state machine.
    return static_cast<FSMStatus>(character->fms->currentStatus());
}

void CharacterWrap::MoveStop(bool isSync) {
    if (Character* character = _character.Get()) character->runStop(isSync);
}

void CharacterWrap::MovePoint(const glm::vec3& v) {
    if (Character* character = _character.Get()) character->findRoad(v, 0);
}

std::int32_t CharacterWrap::Uid() const {
    const Character* character = _character.Get();
    return character && character->characterVo ? character->characterVo->id : 0;
}

host::Transform* CharacterWrap::Trans() const {
    const Character* character = _character.Get();
    return character ? &character->GetTransform() : nullptr;
}

host::Animator* CharacterWrap::Aanimator() const {
    const Character* character = _character.Get();
    return character ? character->animator.Get() : nullptr;
}

host::NavMeshAgent* CharacterWrap::NavAgent() const {
    const Character* character = _character.Get();
    return character ? character->navMeshAgent.Get() : nullptr;
}

host::Component* CharacterWrap::AudioSource() const {
    const Character* character = _character.Get();
    return character ? character->audioSource.Get() : nullptr;
}

// A character that is gone, destroyed or without a state machine is dirty whatever the argument; a
// dead one only if the caller asks for that. With false the answer equals Outdate().
bool CharacterWrap::IsDirty(bool dieIsDirty) const {
    const Character* character = _character.Get();
    if (!character || character->hasDestroyed || !character->fms) return true;
    return dieIsDirty && character->fms->currentStatus() == CharacterStatusType::DIE;
}

bool CharacterWrap::Outdate() const {
    const Character* character = _character.Get();
    return !character || !character->fms || character->hasDestroyed;
}

namespace {
// Shared by the record accessors below: null when the character is gone or has no record, which
// makes getters return zero and setters do nothing. The record comes back writable even from const
// methods, because only the handle is const.
CharacterVo* RecordOf(const host::Handle<Character>& character) {
    Character* c = character.Get();
    return c ? c->characterVo.get() : nullptr;
}
}  // namespace

glm::vec3 CharacterWrap::SrvPos() const {
    const CharacterVo* vo = RecordOf(_character);
    return vo ? vo->pos : glm::vec3(0, 0, 0);
}
void CharacterWrap::SrvPos(const glm::vec3& pos) {
    if (CharacterVo* vo = RecordOf(_character)) vo->pos = pos;
}
float CharacterWrap::SrvDir() const {
    const CharacterVo* vo = RecordOf(_character);
    return vo ? vo->direct() : 0;
}
void CharacterWrap::SrvDir(float dir) {
    if (CharacterVo* vo = RecordOf(_character)) vo->direct(dir);
}
std::int64_t CharacterWrap::DbId() const {
    const CharacterVo* vo = RecordOf(_character);
    return vo ? vo->roleId : 0;
}
std::int32_t CharacterWrap::CareerId() const {
    const CharacterVo* vo = RecordOf(_character);
    return vo ? vo->clanId : 0;
}
void CharacterWrap::CareerId(std::int32_t id) {
    if (CharacterVo* vo = RecordOf(_character)) vo->clanId = id;
}
// Zero covers both a missing record and a character without a camp; the identity rules treat the
// two alike.
std::int32_t CharacterWrap::CampId() const {
    const CharacterVo* vo = RecordOf(_character);
    return vo ? vo->camp : 0;
}
// Writes the record only. The cached identity keeps its old value until RefreshIdentity runs.
void CharacterWrap::CampId(std::int32_t id) {
    if (CharacterVo* vo = RecordOf(_character)) vo->camp = id;
}
std::int32_t CharacterWrap::ParentId() const {
    const CharacterVo* vo = RecordOf(_character);
    return vo ? vo->leaderId : 0;
}
void CharacterWrap::ParentId(std::int32_t id) {
    if (CharacterVo* vo = RecordOf(_character)) vo->leaderId = id;
}
glm::vec3 CharacterWrap::MovingPos() const {
    const Character* character = _character.Get();
    return character ? character->targetPoint : glm::vec3(0, 0, 0);
}
void CharacterWrap::MovingPos(const glm::vec3& pos) {
    if (Character* character = _character.Get()) character->targetPoint = pos;
}
glm::vec3 CharacterWrap::MovingDirect() const {
    const Character* character = _character.Get();
    return character ? character->moveDirect : glm::vec3(0, 0, 0);
}
void CharacterWrap::MovingDirect(const glm::vec3& dir) {
    if (Character* character = _character.Get()) character->moveDirect = dir;
}
// Null means the record holds no list, which differs from a pointer to an empty one. The pointer
// leads into the record itself, so changes through it are real, and it must not be kept beyond the
// record's life.
std::vector<ServerBuffVo>* CharacterWrap::Buffs() const {
    CharacterVo* vo = RecordOf(_character);
    return vo && vo->buffs ? &*vo->buffs : nullptr;
}

std::int32_t CharacterWrap::hp() const {
    const CharacterVo* vo = RecordOf(_character);
    return vo ? vo->batHp : 0;
}
void CharacterWrap::hp(std::int32_t value) {
    if (CharacterVo* vo = RecordOf(_character)) vo->batHp = value;
}
std::int32_t CharacterWrap::maxHp() const {
    const CharacterVo* vo = RecordOf(_character);
    return vo ? vo->batHpMax : 0;
}
void CharacterWrap::maxHp(std::int32_t value) {
    if (CharacterVo* vo = RecordOf(_character)) vo->batHpMax = value;
}
float CharacterWrap::moveSpeed() const {
    const Character* character = _character.Get();
    return character ? character->moveSpeed : 0;
}
void CharacterWrap::moveSpeed(float value) {
    if (Character* character = _character.Get()) character->moveSpeed = value;
}

bool CharacterWrap::GetPos(glm::vec3& pos) const {
    pos = glm::vec3(0, 0, 0);
    return false;
}

bool CharacterWrap::GetRot(glm::vec3& rot) const {
    rot = glm::vec3(0, 0, 0);
    return false;
}

// Goes through type(), so it may work out and cache the identity on the way, which is why it is
// not const.
bool CharacterWrap::ByLeader() { return type() == IdentityType::self; }

bool CharacterWrap::IsRidingHorse() const {
    // The cast gives null both for a missing character and for one that is not a player, so a
    // single test covers the two.
    const auto* player = dynamic_cast<const Player*>(_character.Get());
    return player && player->isRidingHorse;
}

void CharacterWrap::SyncMove() {
    Character* character = _character.Get();
    if (character && character->synchrMachine) character->synchrMachine->synMove();
}

void CharacterWrap::SyncStop() {
    Character* character = _character.Get();
    if (character && character->synchrMachine) character->synchrMachine->synMoveEnd();
}
