/*
 * Decodes the two server answers of the chamber of commerce, writes them into CommerceViewProxy
 * and then raises one shared notification, so listeners find the model already updated.
 */
#include "features/shops/CommerceViewMessage.h"

#include <map>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/shops/CommerceViewProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

void CommerceViewMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_COMMERCE_SHOP_PRE), &CommerceViewMessage::CommerceShopPre);
    table.Register(Opcode(ProtocolOut::CMD_COMMERCE_SHOP_TRADE), &CommerceViewMessage::CommerceShopTrade);
}

void CommerceViewMessage::CommerceShopPre(ByteArray& msg) {
    const CommercePriceListRecord record = CommercePriceListRecord::Read(msg);
    std::map<std::int32_t, CommerceData> rows;
    // Keyed by row id, so if the list names a row twice the later entry wins.
    for (const CommercePriceEntry& entry : record.rows)
        rows[entry.id] = CommerceData{entry.id, entry.price, entry.buyNum, entry.sellNum};
    if (CommerceViewProxy* commerce = CommerceViewProxy::Current()) {
        // Init comes first so that each table row has a record; rows the price list leaves out
        // then stay zeroed.
        commerce->Init();
        commerce->OnPriceList(rows);
    }
    NotifyFacade(NotificationConstant::COMMERCETOTALVIEW_GET_BUY);
}

void CommerceViewMessage::CommerceShopTrade(ByteArray& msg) {
    // The result byte stands before the counts and has to be read first. On 0 the method returns
    // without raising the notification.
    if (msg.ReadByte() == 0) {
        PopTips::ShowPopTips(LocalizationText::GetText("EQUIPMAKE_FAIL"));
        return;
    }
    const CommerceCountsRecord record = CommerceCountsRecord::Read(msg);
    // Only counts are passed on, so a trade leaves the stored prices as they were.
    if (CommerceViewProxy* commerce = CommerceViewProxy::Current())
        for (const CommerceCountEntry& entry : record.rows)
            commerce->OnTradeCounts(entry.id, entry.buyNum, entry.sellNum);
    NotifyFacade(NotificationConstant::COMMERCETOTALVIEW_GET_BUY);
}

}  // namespace Message
