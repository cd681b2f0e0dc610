/*
 * Applies the server's slot message to two proxies at once: levels go to StrengthenViewProxy and
 * gem holes to GemProxy. It checks all entries, then writes those that differ while noting what
 * changed, and only then tells the listeners. They therefore see the complete new state, and a
 * message that changes nothing stays silent.
 */
#include "features/enhance/StrengthenViewMessage.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/GemVO.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "host/log/UserLines.h"

namespace Message {

using N = NotificationConstant;

void StrengthenViewMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_EQUIP_SLOT), &StrengthenViewMessage::OnResponseEquipSlot);
}

void StrengthenViewMessage::OnResponseEquipSlot(ByteArray& msg) { Apply(EquipSlotRecord::Read(msg)); }

void StrengthenViewMessage::Apply(const EquipSlotRecord& record) {
    StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
    GemProxy* gems = GemProxy::Current();
    if (!strengthen || !gems) return;
    // Runs before the empty check, so even a message without slots builds the tables and the eight
    // starting levels.
    strengthen->Init();
    if (record.slots.empty()) return;
    // A pass of its own, because a bad third entry must be found before the first is written. It
    // also guards the index slot - 1 used below.
    for (const EquipSlotEntry& entry : record.slots) {
        if (entry.slot < 1 || entry.slot > StrengthenViewProxy::kSlots)
            throw WireFormatError("7016: slot " + std::to_string(entry.slot) + " is none of 1 to 8");
    }
    std::vector<std::int32_t> changed;
    bool gemsChanged = false;
    for (const EquipSlotEntry& entry : record.slots) {
        // A reference into the map, so the assignment below updates the stored level itself.
        std::int32_t& level = strengthen->Dic_Slot_LV[entry.slot];
        if (level != entry.level) {
            level = entry.level;
            changed.push_back(entry.slot);
        }
        const GemVO gem{entry.slot, entry.gem1, entry.gem2, entry.gem3};
        GemVO& held = gems->gemList[static_cast<std::size_t>(entry.slot - 1)];
        if (!gem.IsEquals(held)) {
            held = gem;
            gemsChanged = true;
        }
    }
    if (changed.empty() && !gemsChanged) return;
    // Level 12, for example, is reported as stage 2, step 2, since a stage has five steps.
    for (const std::int32_t slot : changed) {
        const std::int32_t level = strengthen->LevelOf(slot);
        host::UserLines::Say("enhance: slot " + std::to_string(slot) + " is at level " + std::to_string(level) +
                             " (stage " + std::to_string(StrengthenViewProxy::Stage(level)) + ", step " +
                             std::to_string(StrengthenViewProxy::Step(level)) + ")");
    }
    // Listeners get a pointer to the live map, not a snapshot.
    NotifyFacade(N::STRENGTHEN_GET_EQUIP_SLOT_ENHANCE, &strengthen->Dic_Slot_LV);
    NotifyFacade(N::STRENGTHREDPOINT, strengthen->ShowRedPoint());
    NotifyFacade(N::UPDATE_ROELGEM_ITEM);
    // The list is empty when only gems changed.
    NotifyFacade(N::ROLE_EQUIP_SOLTCHANGED, changed);
}

}  // namespace Message
