#include "combat/scene/ActBatBehavior.h"

#include <cmath>
#include <string>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "combat/bullet/Bullet.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/config/AttackData.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/skill/SkillHelper.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "util/timer/EasyTimer.h"
#include "world/characters/CharacterVo.h"

// The developer tools may change the interval; each test starts from the shipped one.
[[maybe_unused]] const bool kFrameResetFiled = TestReset::File([] { ActBatBehavior::m_frame = 15; });

namespace {

constexpr float kOwnerTime = 10;
constexpr int kPoolCapacity = 3;
// Ground snap of a server damage area: the most it climbs or drops onto the walkable surface.
constexpr float kAreaYLimit = 30;

const char* WarningTemplate(WarningFrameType kind) {
    switch (kind) {
        case WarningFrameType::circle:
            return "zhixiang_101";
        case WarningFrameType::rect:
            return "zhixiang_103";
        case WarningFrameType::fan:
            return "zhixiang_102";
    }
    return nullptr;
}

float Delta() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().deltaTime) : 0.0f;
}

long long FrameCount() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().frameCount : 0;
}

}  // namespace

ActBatBehavior::ActBatBehavior() = default;
ActBatBehavior::~ActBatBehavior() = default;

void ActBatBehavior::Init() { hasInit = true; }

void ActBatBehavior::CacheDic(EffectCaches) {
    // The component keeps no effect by path: every effect of a template it asks for is a new one.
    throw std::logic_error("ActBatBehavior keeps no effect map");
}

bool ActBatBehavior::GetPos(glm::vec3& pos) const {
    pos = glm::vec3(0, 0, 0);
    return false;
}

bool ActBatBehavior::GetRot(glm::vec3& rot) const {
    rot = glm::vec3(0, 0, 0);
    return false;
}

void ActBatBehavior::Update() {
    const float delta = Delta();
    if (IEntityChar* leader = ActBatSysUtils::Leader()) {
        if (host::Transform* at = leader->Trans()) indicator.Update(at->Position());
    }
    RefreshLiveEffects();
    int updated = 0;
    for (auto& [boss, line] : allLines) {
        if (updated++ >= kMaxLinesPerFrame) break;
        // A line's effect that the pool destroyed is forgotten; the line takes a new one.
        if (line->effect && !HoldsEffectNow(line->effect)) line->effect = nullptr;
        line->Update(delta);
    }
    if (FrameCount() % m_frame != 0) return;
    for (BattleLine* line : unuseLines) allLines.erase(line->fromId);
    unuseLines.clear();
    if (!preloadEffectQueue.empty()) {
        const std::string path = preloadEffectQueue.front();
        preloadEffectQueue.pop_front();
        if (!path.empty())
            EffectHelper::GetEffectItem(path, nullptr, 0, false, kPoolCapacity, false, "", 0, 0, 0);
    }
}

void ActBatBehavior::OnDestroy() {
    for (auto& [id, bullet] : serverBullets) {
        if (HoldsEffect(bullet->effect)) EffectHelper::Recycle(bullet->effect);
    }
    serverBullets.clear();
    for (auto& [boss, line] : allLines) {
        if (!HoldsEffect(line->effect)) line->effect = nullptr;
        line->Recycle();
    }
    // Effects keep a pointer to their owner: none may point here once the component is gone.
    EffectHelper::ReleaseOwner(*this);
    ComponentSingleton<ActBatBehavior>::OnDestroy();
}

void ActBatBehavior::updateServerBullets() {
    const float delta = Delta();
    // By index: a bullet's step may fire another bullet, which joins the list.
    const auto& bullets = BulletHelper::AllBullets();
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        if (bullets[i]) bullets[i]->Update(delta);
    }
    EffectHelper::UpdateEffects(delta);
    RefreshLiveEffects();
    for (auto& [id, bullet] : serverBullets) {
        if (bullet->effect && !HoldsEffectNow(bullet->effect)) bullet->effect = nullptr;
        bullet->letBulletFly(delta);
        bullet->letBulletAround(delta);
    }
}

void ActBatBehavior::HideAllEffects() { EffectHelper::HideAllEffects(); }

void ActBatBehavior::OpenWarningFrame(WarningFrameType kind, const glm::vec3& position, float yaw,
                                      const glm::vec3& scale, float life) {
    const char* path = WarningTemplate(kind);
    if (!path) return;
    EffectCache* effect =
        EffectHelper::GetEffectItem(path, this, kOwnerTime, false, kPoolCapacity, true, "", 0, 0, 0);
    if (!effect || !effect->go) return;
    effect->Open(life, 1);
    host::Transform& at = effect->go->GetTransform();
    at.SetPosition(position);
    at.SetLocalScale(scale);
    at.SetRotation(host::HeadingToRotation(yaw));
}

void ActBatBehavior::CreateServerDamageArea(std::int32_t casterId, std::int32_t skillId,
                                            std::int32_t ballisticIndex, std::int32_t x, std::int32_t z) {
    const AttackData* attack = SkillHelper::GetAttackData(skillId);
    if (!attack || ballisticIndex < 0 || static_cast<std::size_t>(ballisticIndex) >= attack->ballistic.size())
        return;
    const BallisticData& ballistic = attack->ballistic[static_cast<std::size_t>(ballisticIndex)];
    if (ballistic.moveSpeed != 0) return;
    EffectCache* effect =
        EffectHelper::GetEffectItem(ballistic.templateName, this, kOwnerTime, false, kPoolCapacity, false,
                                    ballistic.endTemplate, skillId, casterId, 0);
    if (!effect || !effect->go) return;
    const glm::vec3 at = SkillHelper::AdjustNavmeshPos(
        glm::vec3(static_cast<float>(x) * 0.01f, 0, static_cast<float>(z) * 0.01f), kAreaYLimit);
    host::Transform& place = effect->go->GetTransform();
    place.SetPosition(at);

    float direction = 0;
    IEntityChar* caster = casterId == -1 ? nullptr : ActBatSysUtils::GetEntityById(casterId, false);
    host::Transform* casterAt = caster && !caster->IsDirty(false) ? caster->Trans() : nullptr;
    if (casterAt) {
        place.SetRotation(glm::quat(1, 0, 0, 0));
        direction = host::DirectionToHeading(at - casterAt->Position());
    }
    if (ballistic.checkHitDelay < 1) {
        effect->Open(static_cast<float>(ballistic.life) * 0.001f, 1);
        return;
    }
    const float delay = static_cast<float>(ballistic.checkHitDelay) * 0.001f;
    // The warning frame stands between the caster and the area: without a caster in the scene
    // there is nothing to draw it from, and the area opens after its delay alone.
    if (ballistic.showWarning && casterAt) {
        SkillHelper::ShowWarningFrame(delay, casterAt->Position(), at, direction, ballistic);
    }
    host::Handle<host::Component> self(this);
    EasyTimer::Start(
        delay,
        [effect, self] {
            if (self && static_cast<ActBatBehavior*>(self.Get())->HoldsEffect(effect)) effect->Open(0, 1);
        },
        {}, false, false, self);
}

void ActBatBehavior::ServerHateLine(std::int32_t bossId, std::int32_t playerId) {
    IEntityChar* boss = ActBatSysUtils::GetEntityById(bossId, false);
    IEntityChar* player = ActBatSysUtils::GetEntityById(playerId, false);
    if (!boss || !player || boss->IsDirty(true) || player->IsDirty(true)) return;
    auto found = allLines.find(bossId);
    if (found != allLines.end()) {
        found->second->toId = playerId;
        found->second->Resolve();
        return;
    }
    auto line = std::make_unique<BattleLine>(bossId, playerId);
    line->Resolve();
    allLines.emplace(bossId, std::move(line));
}

void ActBatBehavior::recycleAllLines() {
    for (auto& [boss, line] : allLines) {
        if (!HoldsEffect(line->effect)) line->effect = nullptr;
        line->Recycle();
    }
}

bool ActBatBehavior::HoldsEffect(const EffectCache* effect) const {
    if (!effect) return false;
    // The pool may have destroyed an effect whose owner time ran out: only a listed one is alive,
    // and only a live one may be asked for its owner.
    for (const EffectCache* live : EffectHelper::AllEffects()) {
        if (live == effect) return effect->owner == this;
    }
    return false;
}

bool ActBatBehavior::HoldsEffectNow(const EffectCache* effect) const {
    return effect && liveEffects_.contains(effect) && effect->owner == this;
}

void ActBatBehavior::RefreshLiveEffects() {
    liveEffects_.clear();
    for (const EffectCache* live : EffectHelper::AllEffects()) liveEffects_.insert(live);
}
