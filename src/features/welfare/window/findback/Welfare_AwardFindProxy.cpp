/*
 * Holds the find-back entries in one list: SetList replaces it whole, and AwardGet edits it in
 * place when a take is answered. AwardGet ends in RefreshData, while SetList leaves that call to
 * its caller. The queries scan the list afresh on each call, so AwardInfo has to run after a
 * change for the welfare model to see it. In both state fields 0 means the take is still open.
 */
#include "features/welfare/window/findback/Welfare_AwardFindProxy.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/AwardRetrievePo.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"

Welfare_AwardFindProxy::Welfare_AwardFindProxy() : host::Proxy(NAME) {}

Welfare_AwardFindProxy* Welfare_AwardFindProxy::Current() {
    return host::Registered<Welfare_AwardFindProxy>();
}

void Welfare_AwardFindProxy::RequestAwardGet(std::int32_t id, std::int32_t type) {
    host::UserLines::Say("welfare: finds back entry " + std::to_string(id) +
                         (type == 1 ? " free" : " with a token"));
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_AWARDRETRIEVE_GET, Message::AwardFindGetRequest{id, type}));
}

void Welfare_AwardFindProxy::SetList(const std::vector<Message::AwardFindEntry>& entries) {
    // Clearing first keeps entries of the previous message from surviving; an empty message
    // therefore leaves an empty list.
    list.clear();
    for (const Message::AwardFindEntry& entry : entries)
        list.push_back({entry.id, entry.temid, entry.time, entry.freeState, entry.itemState, 0});
}

void Welfare_AwardFindProxy::RefreshData() {
    NotifyFacade(NotificationConstant::WELFARE_AWARDGETSUCCESS);
    // The welfare request goes out only after the tab was notified, and is left out when no
    // welfare proxy is registered.
    if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->Request();
}

void Welfare_AwardFindProxy::AwardGet(std::int32_t id, std::int32_t freeState, std::int32_t itemState) {
    // With no list there is nothing to redraw, so this also skips the refresh. A filled list
    // refreshes even when no entry has the id.
    if (list.empty()) return;
    for (AwardFindData& entry : list)
        if (entry.id == id) {
            entry.freeState = freeState;
            entry.itemState = itemState;
        }
    RefreshData();
}

void Welfare_AwardFindProxy::AwardInfo() {
    WelfareProxy* welfare = WelfareProxy::Current();
    if (!welfare) return;
    // An empty list counts as all taken, because all_of is true over nothing, so IsOPenAwardFind
    // becomes 0 before any entries have arrived.
    const bool allTaken = isAllRewardFindBack();
    welfare->IsOPenAwardFind = allTaken ? 0 : 1;
    if (radPoint && !allTaken) welfare->setReadPoint(3, IsHaveGetFreeAward() ? 1 : 0);
}

bool Welfare_AwardFindProxy::isAllRewardFindBack() const {
    return std::all_of(list.begin(), list.end(), [](const AwardFindData& e) { return e.FullyTaken(); });
}

bool Welfare_AwardFindProxy::IsHaveGetFreeAward() const {
    return std::any_of(list.begin(), list.end(), [](const AwardFindData& e) { return e.freeState == 0; });
}

bool Welfare_AwardFindProxy::IsHaveItemAward(std::int32_t itemid) const {
    return std::any_of(list.begin(), list.end(), [itemid](const AwardFindData& e) {
        if (e.itemState != 0) return false;
        // An entry whose temid has no table row can't match an item, so it is passed over.
        const AwardRetrievePo* po = GetCurPo(e.temid);
        return po && po->retrieveItem == itemid;
    });
}

const AwardRetrievePo* Welfare_AwardFindProxy::GetCurPo(std::int32_t temid) {
    // The scan doesn't stop at a match: with two rows of one id the later one wins, and an early
    // return would change which row is used.
    const AwardRetrievePo* found = nullptr;
    for (const AwardRetrievePo& row : StaticDataManager::Instance().GetStaticData<AwardRetrievePo>())
        if (row.id == temid) found = &row;
    return found;
}

void Welfare_AwardFindProxy::DumpLines(std::ostream& out) const {
    for (const AwardFindData& entry : list) {
        out << "welfare find-back " << entry.id << " row=" << entry.temid << " until=" << entry.time
            << " free=" << entry.freeState << " token=" << entry.itemState << "\n";
    }
}
