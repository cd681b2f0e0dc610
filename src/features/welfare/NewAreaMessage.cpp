/*
 * Turns the server's replies about new-server events, the seven-day ranking and VIP into calls on
 * the models. The command table picks a decoder by opcode; a decoder with fields reads them into a
 * record, then looks up NewAreaProxy or VipProxy and passes the values on. The class keeps no
 * state, and the proxies are looked up again for each message, so a reply that arrives while its
 * proxy is not registered leaves the models unchanged.
 */
#include "features/welfare/NewAreaMessage.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "role/VipProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

VipProxy* Vip() { return host::Registered<VipProxy>(); }

// An empty result means the role model is not registered, which keeps "unknown" apart from a real
// id of 0.
std::optional<std::int64_t> OwnRoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role) return std::nullopt;
    return role->roleBaseInfo().roleid;
}

}  // namespace

void NewAreaMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_OPERATING_ACTIVITY_INFO),
                   &NewAreaMessage::OnResponseAreaActivitys);
    table.Register(Opcode(ProtocolOut::CMD_OPERATING_CHOU_INFO), &NewAreaMessage::OnResponseLuckyDraw);
    table.Register(Opcode(ProtocolOut::CMD_OPERATING_GET_AWARD), &NewAreaMessage::OnResponseGetRewrad);
    table.Register(Opcode(ProtocolOut::CMD_SEVEN_RANK_INFO), &NewAreaMessage::OnResponse7RankInfo);
    table.Register(Opcode(ProtocolOut::CMD_SEVEN_RANK_REWARD), &NewAreaMessage::OnResponse7RankReward);
    table.Register(Opcode(ProtocolOut::CMD_INVESTFUND_BUY), &NewAreaMessage::OnResponseInvestFundBuy);
    table.Register(Opcode(ProtocolOut::CMD_VIP_INFO), &NewAreaMessage::OnResponseVIPINFO);
    table.Register(Opcode(ProtocolOut::CMD_VIP_BUY), &NewAreaMessage::OnResponseVIPBuy);
}

// Each wire entry is copied into its own heap record, whose ownership moves to the proxy. Id and
// EndTime go through setters, unlike the plain fields, so keep those calls when adding fields.
void NewAreaMessage::OnResponseAreaActivitys(ByteArray& msg) {
    const NewAreaActivitiesRecord message = NewAreaActivitiesRecord::Read(msg);
    NewAreaProxy* proxy = NewAreaProxy::Current();
    if (!proxy) return;
    for (const NewAreaActivityEntry& entry : message.records) {
        auto record = std::make_unique<NewAreaActivitySVO>();
        record->SetId(entry.Id);
        record->ActivityId = entry.ActivityId;
        record->StartTime = entry.StartTime;
        record->SetEndTime(entry.EndTime);
        record->LastTime = entry.LastTime;
        record->Param0 = entry.Param0;
        record->Param1 = entry.Param1;
        record->Param2 = entry.Param2;
        record->Params = entry.Params;
        record->Param3 = entry.Param3;
        record->Param4 = entry.Param4;
        record->Param5 = entry.Param5;
        proxy->OnResponseAreaActivity(std::move(record));
    }
    // The closing call comes after the last record and also for an empty list, with a count of 0.
    // The count is the number of entries received.
    proxy->OnResponseAreaActivities(static_cast<std::int32_t>(message.records.size()));
}

void NewAreaMessage::OnResponseLuckyDraw(ByteArray& msg) {
    const LuckyDrawRecord record = LuckyDrawRecord::Read(msg);
    if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->OnResponseLuckyDraw(record.used, record.type);
}

void NewAreaMessage::OnResponseGetRewrad(ByteArray&) {
    // The tip does not depend on the proxy: it shows even when there is no model to update.
    PopTips::ShowPopTips("领取成功！");
    if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->OnResponseGetRewrad();
}

void NewAreaMessage::OnResponse7RankInfo(ByteArray& msg) {
    const Rank7InfoRecord record = Rank7InfoRecord::Read(msg);
    // Read once before the loop. If it is empty, the comparison below is false for every entry, so
    // no row is marked as the player's own.
    const std::optional<std::int64_t> self = OwnRoleId();
    std::vector<Rank7SVO> list;
    list.reserve(record.records.size());
    for (const Rank7Entry& entry : record.records) {
        // The place is not sent; it follows from the order of the message. The list size is read
        // before the row is added, so the first row gets 0 + 1 = 1 and the third 2 + 1 = 3. The
        // message's single day is repeated in each row.
        list.push_back(Rank7SVO{record.day, entry.RoleId, entry.Name, entry.Level, entry.Clan, entry.Value,
                                entry.State, entry.RoleId == self,
                                static_cast<std::int32_t>(list.size()) + 1});
    }
    if (NewAreaProxy* proxy = NewAreaProxy::Current())
        proxy->OnResponse7RankInfo(record.day, std::move(list), record.model, record.weapon, record.wing,
                                   record.dress);
}

void NewAreaMessage::OnResponse7RankReward(ByteArray&) {}

void NewAreaMessage::OnResponseInvestFundBuy(ByteArray&) { PopTips::ShowPopTips("购买投资计划成功！"); }

void NewAreaMessage::OnResponseVIPINFO(ByteArray& msg) {
    const std::int32_t exp = VipInfoRecord::Read(msg).exp;
    if (VipProxy* vip = Vip()) vip->OnResponseVipInfo(exp);
}

void NewAreaMessage::OnResponseVIPBuy(ByteArray& msg) {
    const std::string levels = VipBuyRecord::Read(msg).levels;
    // Returning here keeps an empty text from reaching the proxy as a list of levels. A text such
    // as "1,3" is split at the comma and passed on as text pieces, not numbers.
    if (levels.empty()) return;
    if (VipProxy* vip = Vip()) vip->OnResponseVipBuyState(StringUtil::Split(levels, ','));
}

}  // namespace Message
