/*
 * Turns a buff row into state on its carrier. The constructor parses the kinds, takes the effects,
 * picks a pose and last pushes flags and pose to the battle controller. Open stores the counts and
 * starts the begin and keep effects; Close stops them and resets the pose. The effects belong to a
 * pool, so each later use asks StillOurs first.
 */
#include "combat/message/ServerBuff.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionData.h"
#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/BatController.h"
#include "combat/entity/IEntityChar.h"
#include "host/scene/Renderer.h"

namespace {

constexpr float kOwnedTime = 300;
constexpr std::int32_t kPoolSize = 3;

constexpr AbnormalType kStunFlags = AbnormalType::notMove | AbnormalType::notAttack | AbnormalType::notSpell;
constexpr AbnormalType kSilenceFlags = AbnormalType::notAttack | AbnormalType::notSpell;

// The pool may have taken an effect back (its owned time ran out) and handed it to someone else or
// destroyed it: only one still in the pool's list and still ours is touched.
bool StillOurs(EffectCache* effect, const IEntityChar& owner) {
    if (effect == nullptr) return false;
    // The pointer is looked up by address before it is dereferenced, because a destroyed effect
    // cannot be asked for its owner.
    const std::vector<EffectCache*> all = EffectHelper::AllEffects();
    if (std::find(all.begin(), all.end(), effect) == all.end()) return false;
    return effect->owner == static_cast<const IOwnedEffect*>(&owner);
}

}  // namespace

std::vector<ServerDebuffType> ServerBuff::ParseKinds(std::string_view effect) {
    std::vector<ServerDebuffType> kinds;
    // "5|2,x,4" yields 5 and 4: each pass cuts one entry off the front, drops what follows its
    // "|", and skips "x" as no number. Duplicates and numbers outside the enum are kept.
    while (!effect.empty()) {
        const std::size_t comma = effect.find(',');
        std::string_view entry = effect.substr(0, comma);
        effect = comma == std::string_view::npos ? std::string_view{} : effect.substr(comma + 1);
        entry = entry.substr(0, entry.find('|'));
        std::int32_t kind = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), kind);
        if (error == std::errc{} && end != entry.data()) kinds.push_back(static_cast<ServerDebuffType>(kind));
    }
    return kinds;
}

ActionID ServerBuff::ActionByName(std::string_view name) {
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(ActionID::max); ++id) {
        const char* member = ActionMemberName(static_cast<ActionID>(id));
        // The null test comes first, since a string_view must not be compared with a null pointer.
        if (member != nullptr && name == member) return static_cast<ActionID>(id);
    }
    return ActionID::max;
}

ServerBuff::ServerBuff(const BuffPo& row, IEntityChar& owner, const glm::vec3& initPos)
    : buffId(row.id), data(row), _owner(owner), _initPos(initPos) {
    if (!data.effect.empty()) {
        _types = ParseKinds(data.effect);
        for (ServerDebuffType kind : _types) {
            if (kind != ServerDebuffType::dizz && kind != ServerDebuffType::noCure) continue;
            // Half the height of the carrier's bounds: 3 units tall gives 1.5. Without a renderer,
            // or for other kinds, the scale stays 1.
            if (host::Renderer* renderer = _owner.Renderer()) meshScale = renderer->GetBounds().size.y * 0.5f;
        }
    }
    _beginEffect = TakeEffect(data.beginEffect);
    _keepEffect = TakeEffect(data.keepEffect);
    _endEffect = TakeEffect(data.endEffect);
    if (!data.action.empty()) {
        ActController* act = _owner.ActCtrl();
        const ActState* current = act != nullptr ? act->curAction : nullptr;
        // The pose is taken only if the carrier has a current action with data and a
        // forceAnimLength of at most 1; otherwise _change2Act stays max, which means no pose.
        if (current != nullptr && current->data != nullptr && current->data->forceAnimLength <= 1)
            _change2Act = ActionByName(data.action);
    }
    // Must come last, as it reads _types and _change2Act.
    ApplyFlags();
}

ServerBuff::~ServerBuff() = default;

EffectCache* ServerBuff::TakeEffect(const std::string& path) {
    if (path.empty()) return nullptr;
    return EffectHelper::GetEffectItem(path, &_owner, kOwnedTime, false, kPoolSize, false, "", 0, 0, 0);
}

void ServerBuff::ApplyFlags() {
    BatController* controller = _owner.BatCtrl();
    for (ServerDebuffType kind : _types) {
        if (kind == ServerDebuffType::dizz) _curAbnormalType |= kStunFlags;
        if (kind == ServerDebuffType::debar) _curAbnormalType |= AbnormalType::notMove;
        if (kind == ServerDebuffType::silence) _curAbnormalType |= kSilenceFlags;
        if (controller == nullptr) continue;
        // The flags build up from kind to kind: "4,2" sends notMove first, then notMove with
        // notAttack and notSpell. A row without kinds sends neither flags nor pose.
        controller->SetAbunormal(_curAbnormalType, true);
        if (_change2Act != ActionID::max) controller->SetPoseAction(_change2Act, true);
    }
}

void ServerBuff::RemoveFlags() {
    BatController* controller = _owner.BatCtrl();
    for (ServerDebuffType kind : _types) {
        if (kind == ServerDebuffType::dizz) _curAbnormalType &= ~kStunFlags;
        if (kind == ServerDebuffType::debar) _curAbnormalType &= ~AbnormalType::notMove;
        if (kind == ServerDebuffType::silence) _curAbnormalType &= ~kSilenceFlags;
        // Only a buff that imposed a pose puts the carrier back to idle02.
        if (controller != nullptr && _change2Act != ActionID::max)
            controller->SetPoseAction(ActionID::idle02, true);
    }
}

void ServerBuff::Open(int curCount, int remain, int level, int value) {
    overlayCount = curCount;
    remainTime = remain;
    skillLv = level;
    param = value;
    if (StillOurs(_beginEffect, _owner)) _beginEffect->Open(0, 1);
    // The keep effect is opened for half as long again as the remaining time: 4 becomes 6.
    if (StillOurs(_keepEffect, _owner)) _keepEffect->Open(1.5f * static_cast<float>(remainTime), meshScale);
}

void ServerBuff::Close(bool showEndEffect) {
    if (StillOurs(_beginEffect, _owner)) _beginEffect->Close();
    if (StillOurs(_keepEffect, _owner)) _keepEffect->Close();
    // The end effect was taken in the constructor, so it may have gone back to the pool by now;
    // then the buff ends without it.
    if (showEndEffect && StillOurs(_endEffect, _owner)) _endEffect->Open(0, 1);
    RemoveFlags();
}

void ServerBuff::HideEffect(bool hide) {
    for (EffectCache* effect : {_beginEffect, _keepEffect, _endEffect})
        if (StillOurs(effect, _owner)) effect->Hide(hide);
}
