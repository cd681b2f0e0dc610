/*
 * Sends the skill slots at each role entry and records the casts that arrive, answering two of
 * them with a buff change while a lock is scripted. Slots, casts and the script's state share one
 * mutex. Both handlers copy or build their message under it and send once it is released.
 */
#include "realm/combat/SkillDesk.h"

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

SkillDesk::SkillDesk() : slots_{{1, 1, 100}, {2, 1, 10101}, {3, 1, 10102}, {4, 1, 10103}} {}

void SkillDesk::SetSlots(std::vector<Slot> slots) { SetLocked(slots_, std::move(slots)); }

std::vector<SkillDesk::Slot> SkillDesk::Slots() const {
    std::lock_guard lock(mutex_);
    return slots_;
}

void SkillDesk::ScriptLockBuff(std::int32_t heroId) {
    std::lock_guard lock(mutex_);
    lockHero_ = heroId;
    // Starting over at step 0 matters when an earlier script is half done: the next cast then
    // applies the buff instead of lifting it.
    lockStep_ = 0;
}

std::vector<SkillDesk::Cast> SkillDesk::Casts() const {
    std::lock_guard lock(mutex_);
    return casts_;
}

Bytes SkillDesk::SlotList(const std::vector<Slot>& slots) {
    // An int16 count, then three varints a slot: the default second slot goes out as 2, 1, 10101.
    Bytes body = Int16LE(static_cast<std::int16_t>(slots.size()));
    for (const Slot& slot : slots) {
        body = Concat({body, Varint(static_cast<std::uint32_t>(slot.id)),
                       Varint(static_cast<std::uint32_t>(slot.level)),
                       Varint(static_cast<std::uint32_t>(slot.skillId))});
    }
    return Payload(ProtocolOut::CMD_SKILLPOSITION_INFO, body);
}

Bytes SkillDesk::BuffChange(std::int32_t targetId, std::int32_t uid, std::int32_t buffId,
                            std::int32_t leftTime) {
    // Target, one entry: uid, buff id, stack 1, parameter 0, left time, skill level 1.
    return Payload(ProtocolOut::CMD_MAP_BUFF, Concat({Varint(static_cast<std::uint32_t>(targetId)),
                                                      Int16LE(1), Varint(static_cast<std::uint32_t>(uid)),
                                                      Varint(static_cast<std::uint32_t>(buffId)), Varint(1),
                                                      Varint(0), SignedVarint(leftTime), Varint(1)}));
}

std::optional<SkillDesk::Cast> SkillDesk::Parse(const Bytes& payload) {
    const std::optional<std::int32_t> id =
        CommandIdAmong(payload, {ProtocolIn::CMD_MAP_ATK, ProtocolIn::CMD_MAP_HERO_ATK});
    // Two bytes of command id and six int32 fields make 26 bytes. The last read covers bytes 22 to
    // 25, so past this check every field is there; bytes beyond that are ignored.
    if (!id || payload.size() < 2 + 6 * 4) return std::nullopt;
    return Cast{*id,
                *Int32At(payload, 2),
                *Int32At(payload, 6),
                *Int32At(payload, 10),
                *Int32At(payload, 14),
                *Int32At(payload, 18),
                *Int32At(payload, 22)};
}

void SkillDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<Slot> slots;
        {
            std::lock_guard lock(mutex_);
            slots = slots_;
        }
        to.Send(SlotList(slots));
    });
    server.On(
        {ProtocolIn::CMD_MAP_ATK, ProtocolIn::CMD_MAP_HERO_ATK},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

void SkillDesk::OnPayload(GameServer& server, std::int32_t, const Bytes& payload) {
    const std::optional<Cast> cast = Parse(payload);
    if (!cast) return;
    std::optional<Bytes> buff;
    {
        std::lock_guard lock(mutex_);
        casts_.push_back(*cast);
        if (lockHero_) {
            // The lock comes after the first cast and lifts after the second.
            buff = BuffChange(*lockHero_, kLockBuffUid, kLockBuff, lockStep_ == 0 ? 30 : 0);
            // The first cast sends 30 as the left time, the second 0. At 2 the hero is cleared, so
            // a third cast is only recorded until another script is set.
            if (++lockStep_ == 2) lockHero_.reset();
        }
    }
    if (buff) server.Send(*buff);
}

}  // namespace realm
