#include "features/skills/SkillMessage.h"

#include <algorithm>
#include <set>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/skills/SkillProxy.h"

namespace Message {

namespace {

constexpr std::int32_t kSlotCount = 6;

SkillSlotVo ReadSlot(ByteArray& msg) {
    SkillSlotVo slot;
    slot.id = msg.ReadVarint32();
    slot.level = msg.ReadVarint32();
    slot.skillId = msg.ReadVarint32();
    return slot;
}

}  // namespace

SkillSlotRecord SkillSlotRecord::Read(ByteArray& msg) { return {ReadSlot(msg)}; }

SkillSlotListRecord SkillSlotListRecord::Read(ByteArray& msg) {
    SkillSlotListRecord record;
    const std::int16_t count = msg.ReadShort();
    for (std::int16_t i = 0; i < count; ++i) record.slots.push_back(ReadSlot(msg));
    return record;
}

void SkillMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_SKILLPOSITION_ATTR), &SkillMessage::skillPositionAttr);
    table.Register(Opcode(ProtocolOut::CMD_SKILLPOSITION_INFO), &SkillMessage::skillPointInfo);
}

void SkillMessage::skillPositionAttr(ByteArray& msg) { OnSkillPositionAttr(SkillSlotRecord::Read(msg)); }

void SkillMessage::OnSkillPositionAttr(const SkillSlotRecord& record) {
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    if (!proxy->listSkills) proxy->listSkills.emplace();
    const SkillSlotVo& slot = record.slot;
    const SkillSlotVo* old = nullptr;
    for (const SkillSlotVo& entry : *proxy->listSkills) {
        if (entry.id == slot.id) {
            old = &entry;
            break;
        }
    }
    if (slot.skillId != 0 && (!old || old->skillId != slot.skillId))
        NotifyFacade(NotificationConstant::EVENT_SLOT_EQUIP_SKILL, slot.id);
    if (old && old->level < slot.level)
        NotifyFacade(NotificationConstant::EVENT_SKILL_SLOT_UPGRADED, slot.id);
    proxy->AddSeatData(slot);
    NotifyFacade(NotificationConstant::EVENT_UPDATE_SKILLSEAT);
}

void SkillMessage::skillPointInfo(ByteArray& msg) { OnSkillPointInfo(SkillSlotListRecord::Read(msg)); }

void SkillMessage::OnSkillPointInfo(const SkillSlotListRecord& record) {
    SkillProxy* proxy = SkillProxy::Current();
    if (!proxy) return;
    std::vector<SkillSlotVo> slots = record.slots;
    std::set<std::int32_t> read;
    for (const SkillSlotVo& slot : slots) read.insert(slot.id);
    for (std::int32_t id = 1; id <= kSlotCount; ++id) {
        if (!read.count(id)) slots.push_back({id, 0, 0});
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [](const SkillSlotVo& a, const SkillSlotVo& b) { return a.id < b.id; });
    if (proxy->listSkills) {
        for (const SkillSlotVo& slot : slots) {
            for (const SkillSlotVo& old : *proxy->listSkills) {
                if (old.id == slot.id && old.level < slot.level)
                    NotifyFacade(NotificationConstant::EVENT_SKILL_SLOT_UPGRADED, slot.id);
            }
        }
    }
    proxy->listSkills = std::move(slots);
    NotifyFacade(NotificationConstant::EVENT_UPDATE_SKILLSEAT);
}

}  // namespace Message
