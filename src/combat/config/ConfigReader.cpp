/*
 * Reads action and attack files from JSON text into the configuration records. Read hands the text
 * to ReadFile, which parses it and passes the root to the ReadValue overloads; these are chosen by
 * member type and descend through records and vectors. The Fields lists tie JSON keys to members
 * and drive that descent. The first bad value ends the read, and its path is put together in a
 * Failure while the calls return.
 */
#include "combat/config/ConfigReader.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"

namespace {

using nlohmann::json;

// Each record names its members once; the reader below walks these lists.

template <class F>
void Fields(PoseEffect& r, F&& f) {
    // The string is the JSON key and has to match the file exactly, odd spellings included. A
    // mismatch raises no error: the lookup finds nothing and the member keeps its default. Keys in
    // the file that no list names are ignored.
    f("id", r.id);
    f("actionId", r.actionId);
    f("straightTime", r.straightTime);
    f("lashSpeed", r.lashSpeed);
    f("lashMode", r.lashMode);
    f("lashDelay", r.lashDelay);
    f("lashTime", r.lashTime);
    f("stopMode", r.stopMode);
    f("stopByExternalPos", r.stopByExternalPos);
    f("canCrossDiffNav", r.canCrossDiffNav);
    f("stepHeight", r.stepHeight);
    f("syncMode", r.syncMode);
}

template <class F>
void Fields(ActionInterruptData& r, F&& f) {
    f("id", r.id);
    f("name", r.name);
    f("actionId", r.actionId);
    f("beginTime", r.beginTime);
    f("endTime", r.endTime);
    f("switchConditions", r.switchConditions);
}

template <class F>
void Fields(ActionEventData& r, F&& f) {
    f("id", r.id);
    f("name", r.name);
    f("begginTime", r.begginTime);
    f("eventType", r.eventType);
    f("strParam", r.strParam);
    f("intParam", r.intParam);
}

template <class F>
void Fields(BindAttackInfo& r, F&& f) {
    f("id", r.id);
    f("bindAttackId", r.bindAttackId);
    f("attackRange", r.attackRange);
    f("overrideEffect", r.overrideEffect);
    f("bindDelay", r.bindDelay);
}

template <class F>
void Fields(ActionData& r, F&& f) {
    f("actionId", r.actionId);
    f("name", r.name);
    f("autoLinkActionID", r.autoLinkActionID);
    f("animName", r.animName);
    f("animResPath", r.animResPath);
    f("animSpeed", r.animSpeed);
    f("animCurve", r.animCurve);
    f("forceAnimLength", r.forceAnimLength);
    f("fsmState", r.fsmState);
    f("level", r.level);
    f("velocity", r.velocity);
    f("rotaSpeed", r.rotaSpeed);
    f("ignoreGravity", r.ignoreGravity);
    f("canHurt", r.canHurt);
    f("rotateOnHit", r.rotateOnHit);
    f("lookTarget", r.lookTarget);
    f("autoFindTarget", r.autoFindTarget);
    f("alwaysCanBeInterrupt", r.alwaysCanBeInterrupt);
    f("chaseDistance", r.chaseDistance);
    f("indicatorType", r.indicatorType);
    f("range", r.range);
    f("castFinishTime", r.castFinishTime);
    f("animLength", r.animLength);
    f("interrupts", r.interrupts);
    f("events", r.events);
    f("bindAttacks", r.bindAttacks);
    f("poseEventDatas", r.poseEventDatas);
}

template <class F>
void Fields(ActionConfig& r, F&& f) {
    f("roleId", r.roleId);
    f("roleType", r.roleType);
    f("animControllerPath", r.animControllerPath);
    f("attackInterval", r.attackInterval);
    f("datas", r.datas);
}

template <class F>
void Fields(BuffEffectCondition& r, F&& f) {
    f("id", r.id);
    f("powerDecision", r.powerDecision);
    f("type", r.type);
    f("triggerRatio", r.triggerRatio);
    f("targetType", r.targetType);
    f("attribId", r.attribId);
    f("checkValue", r.checkValue);
    f("paramsExt", r.paramsExt);
}

template <class F>
void Fields(AttribEffect& r, F&& f) {
    f("id", r.id);
    f("damageRatio", r.damageRatio);
    f("damageRatioAdd", r.damageRatioAdd);
    f("damageNum", r.damageNum);
    f("damageNumAdd", r.damageNumAdd);
    f("abnormalTypes", r.abnormalTypes);
}

template <class F>
void Fields(OtherEffect& r, F&& f) {
    f("id", r.id);
    f("delay", r.delay);
    f("type", r.type);
    f("num", r.num);
    f("param", r.param);
}

template <class F>
void Fields(BuffData& r, F&& f) {
    f("id", r.id);
    f("tid", r.tid);
    f("lifeTime", r.lifeTime);
    f("effectCount", r.effectCount);
    f("interval", r.interval);
    f("conditions", r.conditions);
    f("overlayType", r.overlayType);
    f("overlayCount", r.overlayCount);
    f("buffIcon", r.buffIcon);
    f("HUDTxt", r.HUDTxt);
    f("HUDTemplate", r.HUDTemplate);
    f("beginEffectTemplate", r.beginEffectTemplate);
    f("keepEffectTemplate", r.keepEffectTemplate);
    f("endEffectTemplate", r.endEffectTemplate);
    f("poseEffect", r.poseEffect);
    f("buffEffects", r.buffEffects);
}

template <class F>
void Fields(AttackResponse& r, F&& f) {
    f("id", r.id);
    f("poseEffect", r.poseEffect);
    f("buffs", r.buffs);
    f("otherEffect", r.otherEffect);
    f("showEffect", r.showEffect);
}

template <class F>
void Fields(BallisticModifier& r, F&& f) {
    f("id", r.id);
    f("triggerTime", r.triggerTime);
    f("delay", r.delay);
    f("moveSpeed", r.moveSpeed);
    f("changeTarget", r.changeTarget);
    f("onEffectTargetType", r.onEffectTargetType);
    f("dir", r.dir);
    f("reachDestroy", r.reachDestroy);
}

template <class F>
void Fields(BallisticData& r, F&& f) {
    f("id", r.id);
    f("name", r.name);
    // template is a C++ keyword, so the member has another name than the key.
    f("template", r.templateName);
    f("endTemplate", r.endTemplate);
    f("delay", r.delay);
    f("castConditionType", r.castConditionType);
    f("reUseWhoTarget", r.reUseWhoTarget);
    f("onEffectTargetType", r.onEffectTargetType);
    f("selectTargetType", r.selectTargetType);
    f("lockTarget", r.lockTarget);
    f("move2TargetPos", r.move2TargetPos);
    f("collisionType", r.collisionType);
    f("collisionBound", r.collisionBound);
    // Read component by component over the default (0, 0, 1): {"x": 2} gives (2, 0, 1).
    f("initPosOffset", r.initPosOffset);
    f("firstAngle", r.firstAngle);
    f("moveSpeed", r.moveSpeed);
    f("effcetFadeTime", r.effcetFadeTime);
    f("rotateSpeed", r.rotateSpeed);
    f("stopDistance", r.stopDistance);
    f("driveCaster", r.driveCaster);
    f("externalMoveSpeed", r.externalMoveSpeed);
    f("boundChangeSpeed", r.boundChangeSpeed);
    f("boundChangeAdd", r.boundChangeAdd);
    f("crossWall", r.crossWall);
    f("closeFloor", r.closeFloor);
    f("movePath", r.movePath);
    f("subBallisticCount", r.subBallisticCount);
    f("subBallisticTotalAngle", r.subBallisticTotalAngle);
    f("randomAngle", r.randomAngle);
    f("life", r.life);
    f("keepFullLife", r.keepFullLife);
    f("syncMode", r.syncMode);
    f("checkHitDelay", r.checkHitDelay);
    f("showWarning", r.showWarning);
    f("hitMaxCount", r.hitMaxCount);
    f("attackeeCountLimit", r.attackeeCountLimit);
    f("oneTargetHitCount", r.oneTargetHitCount);
    f("checkHitInterval", r.checkHitInterval);
    f("modifiers", r.modifiers);
    f("otherEffect", r.otherEffect);
    // The three responses nest further records, so a bad value in one reports a long path such as
    // "attacks[0].ballistic[1].castEffect.buffs[0].interval".
    f("castEffect", r.castEffect);
    f("attackerHitEffect", r.attackerHitEffect);
    f("attackeeHitEffect", r.attackeeHitEffect);
}

// hasInitTemplate is left out because lookups set it at run time; a key of that name in a file is
// ignored.
template <class F>
void Fields(AttackData& r, F&& f) {
    f("id", r.id);
    f("skillId", r.skillId);
    f("name", r.name);
    f("cd", r.cd);
    f("effectFadeTime", r.effectFadeTime);
    f("range", r.range);
    f("effect", r.effect);
    f("interruptArea", r.interruptArea);
    f("ballistic", r.ballistic);
    f("poseEventDatas", r.poseEventDatas);
}

// dataBase is not listed: it holds pointers into attacks and is built by FillDerived, so reading
// alone leaves it without the new records.
template <class F>
void Fields(AttackConfig& r, F&& f) {
    f("attacks", r.attacks);
}

// Vectors count as records, so the file writes them as objects; an array such as [1, 2, 3] is
// refused as "not an object".
template <class F>
void Fields(glm::vec3& r, F&& f) {
    f("x", r.x);
    f("y", r.y);
    f("z", r.z);
}

template <class F>
void Fields(glm::vec4& r, F&& f) {
    f("x", r.x);
    f("y", r.y);
    f("z", r.z);
    f("w", r.w);
}

// A visitor for the Record test that takes any member type, so the test depends on the Fields
// overload alone.
struct AnyField {
    template <class T>
    void operator()(const char*, T&) const {}
};

// Selects the object-reading ReadValue for the types that have a Fields list. Adding a list
// therefore makes a new record type readable, alone or in a vector, as long as its member types
// are readable.
template <class T>
concept Record = requires(T& record) {
    Fields(record, AnyField{});
};

// A failure is written at the leaf; each level it passes on the way out puts its member name or
// index in front, so the success path builds no text.
struct Failure {
    std::string where;
    std::string what;
};

bool Fail(Failure& failure, std::string what) {
    failure.what = std::move(what);
    return false;
}

// Names join with a dot, indices attach directly: "datas[2].range".
void Prefix(Failure& failure, const std::string& step) {
    // Steps arrive from the inside out. For a bad range in the third entry of datas, where becomes
    // "range", then "[2].range", then "datas[2].range"; the last step adds no dot because the text
    // starts with a bracket.
    if (failure.where.empty() || failure.where.front() == '[')
        failure.where = step + failure.where;
    else
        failure.where = step + "." + failure.where;
}

template <std::integral T>
bool ReadValue(const json& value, T& out, Failure& failure) {
    if constexpr (std::is_same_v<T, bool>) {
        // bool is also an integral type and needs its own branch: 0 and 1 are not taken as
        // booleans, nor true as a number.
        if (!value.is_boolean()) return Fail(failure, "not a boolean");
        out = value.get<bool>();
        return true;
    } else {
        if (!value.is_number_integer()) return Fail(failure, "not an integer");
        // The parser stores non-negative integers as unsigned. Testing them unsigned matters:
        // 18446744073709551615 read as a signed 64-bit value would become -1 and pass the range
        // check.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return Fail(failure, "out of range");
            out = static_cast<T>(number);
            return true;
        }
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            return Fail(failure, "out of range");
        out = static_cast<T>(number);
        return true;
    }
}

bool ReadValue(const json& value, float& out, Failure& failure) {
    if (!value.is_number()) return Fail(failure, "not a number");
    const double number = value.get<double>();
    // Written as a negated <= so that NaN, for which the comparison is false, is refused too. 1e39
    // is a valid double but exceeds the float maximum of about 3.4e38.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return Fail(failure, "out of range");
    out = static_cast<float>(number);
    return true;
}

bool ReadValue(const json& value, std::string& out, Failure& failure) {
    if (!value.is_string()) return Fail(failure, "not a string");
    out = value.get<std::string>();
    return true;
}

template <class E>
requires std::is_enum_v<E>
bool ReadValue(const json& value, E& out, Failure& failure) {
    // Goes through the 32-bit integer reader with its range check and does not compare against the
    // members, so an action id of 40 arrives as 40. Member names in quotes are refused.
    std::int32_t number = 0;
    if (!ReadValue(value, number, failure)) return false;
    out = static_cast<E>(number);
    return true;
}

// The speed curve is never applied, so any form is taken: keys are read from an array of
// {time, value, inTangent, outTangent} objects or from such an array under "keys" or "m_Curve";
// anything else leaves the curve empty.
bool ReadValue(const json& value, host::AnimationCurve& out, Failure&) {
    const json* keys = &value;
    if (value.is_object()) {
        for (const char* name : {"keys", "m_Curve"}) {
            // There is no break, so m_Curve wins when both keys are present. With neither, keys
            // still points at the object, which is no array, and the curve comes out empty.
            if (const auto it = value.find(name); it != value.end()) keys = &*it;
        }
    }
    std::vector<host::Keyframe> frames;
    if (keys->is_array()) {
        for (const json& key : *keys) {
            // Elements that are not objects are skipped, and missing or non-numeric members become
            // 0, since this reader has no failing path.
            if (!key.is_object()) continue;
            host::Keyframe frame;
            const auto number = [&key](const char* name) {
                const auto it = key.find(name);
                return it != key.end() && it->is_number() ? it->get<float>() : 0.0f;
            };
            frame.time = number("time");
            frame.value = number("value");
            frame.inTangent = number("inTangent");
            frame.outTangent = number("outTangent");
            frames.push_back(frame);
        }
    }
    out = host::AnimationCurve(std::move(frames));
    return true;
}

template <Record R>
bool ReadValue(const json& value, R& out, Failure& failure);

template <class T>
bool ReadValue(const json& value, std::vector<T>& out, Failure& failure) {
    if (!value.is_array()) return Fail(failure, "not an array");
    // An array in the file replaces the earlier contents instead of adding to them.
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T element{};
        if (!ReadValue(value[i], element, failure)) {
            Prefix(failure, "[" + std::to_string(i) + "]");
            return false;
        }
        out.push_back(std::move(element));
    }
    return true;
}

template <Record R>
bool ReadValue(const json& value, R& out, Failure& failure) {
    if (!value.is_object()) return Fail(failure, "not an object");
    bool ok = true;
    Fields(out, [&](const char* name, auto& field) {
        // Fields cannot be stopped midway, so after a failure the remaining calls return at once.
        // This keeps the first failure and its path from being overwritten.
        if (!ok) return;
        const auto it = value.find(name);
        // A missing key keeps the member's current value. A key present with null is not missing:
        // it reaches the member's reader, which refuses it unless the member is a curve.
        if (it == value.end()) return;
        if (!ReadValue(*it, field, failure)) {
            Prefix(failure, name);
            ok = false;
        }
    });
    return ok;
}

template <class Config>
bool ReadFile(std::string_view text, Config& config, std::string& error) {
    // With exceptions switched off, malformed text, empty text included, comes back as a discarded
    // value.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return false;
    }
    // Tested here although ReadValue tests it as well: a failure at the root has no path and would
    // read ": not an object".
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    Failure failure;
    if (!ReadValue(root, config, failure)) {
        // Gives for example "attacks[0].cd: not an integer". Members read before the bad one have
        // already been written, so config is partly filled when false is returned.
        error = failure.where + ": " + failure.what;
        return false;
    }
    return true;
}

}  // namespace

namespace ConfigReader {

// config should come in default-constructed, since absent keys keep whatever it holds. error is
// written on failure and left alone on success.
bool Read(std::string_view text, ActionConfig& config, std::string& error) {
    return ReadFile(text, config, error);
}

bool Read(std::string_view text, AttackConfig& config, std::string& error) {
    return ReadFile(text, config, error);
}

}  // namespace ConfigReader
