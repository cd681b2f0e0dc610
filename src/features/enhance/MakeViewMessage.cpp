/*
 * Decodes two workshop replies and turns each into something the player sees. Every registered
 * decoder only reads its record and hands it to an OnResponse or On method, which can therefore
 * also be called with a ready record. The strengthening reply ends in a tip, a quick-buy window or
 * nothing, and the making reply in a notification or a tip.
 */
#include "features/enhance/MakeViewMessage.h"

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/items/getway/QuickBuyViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

void MakeViewMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_EQUIP_ONKEY_REINFORCE), &MakeViewMessage::OneKeyReinforce);
    table.Register(Opcode(ProtocolOut::CMD_EQUIP_REBUILD), &MakeViewMessage::EquipRebuild);
}

void MakeViewMessage::OneKeyReinforce(ByteArray& msg) { OnResponseOneKeyReinforce(OneKeyReinforceRecord::Read(msg)); }

void MakeViewMessage::OnResponseOneKeyReinforce(const OneKeyReinforceRecord& record) {
    if (record.result == 1) {
        PopTips::ShowPopTips("等级已达上限");
        return;
    }
    if (record.result != 2 || record.code != 0) return;
    const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
    // LevelOf answers 0 for an unknown slot, so without the count check such a slot would be
    // priced as if it were at level 0.
    if (!strengthen || !strengthen->Dic_Slot_LV.count(record.slot)) return;
    const EquipPowerPo* row = strengthen->RowOf(strengthen->LevelOf(record.slot));
    if (!row) return;
    const auto costs = StrengthenViewProxy::PairsOf(row->costItem);
    // A malformed cost stops here. An empty cost passes as an empty list, and the loop then opens
    // nothing.
    if (!costs) return;
    const ItemProxy* items = ItemProxy::Current();
    for (const auto& [itemId, count] : *costs) {
        // With needs of 3 and 2 and a bag holding 3 and 1, the first material is skipped and the
        // second opens the window. Without an item proxy the bag counts as 0.
        if ((items ? items->GetParcelItemNumByID(itemId) : 0) >= count) continue;
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
        QuickBuyViewMediator::getWaysIdByStr(itemId, 1, item ? item->getWay : std::string{});
        return;
    }
}

void MakeViewMessage::EquipRebuild(ByteArray& msg) { OnEquipRebuild(EquipRebuildRecord::Read(msg)); }

void MakeViewMessage::OnEquipRebuild(const EquipRebuildRecord& record) {
    if (record.result != 1) {
        PopTips::ShowPopTips(LocalizationText::GetText("EQUIPMAKE_FAIL"));
        return;
    }
    NotifyFacade(NotificationConstant::MAKEVIEW_SUCCESS, record.index);
}

}  // namespace Message
