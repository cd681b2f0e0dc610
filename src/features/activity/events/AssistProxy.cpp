/*
 * Holds the assist records last received and splits them by kind. putData replaces assists, then
 * looks up each record's AssistPo row and merges the record into ExpList or JustList by the row's
 * type; Reset empties all three lists together.
 */
#include "features/activity/events/AssistProxy.h"

#include <algorithm>
#include <utility>

#include "base/math/BoundedInt.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

namespace {

// A record of a kind the list already holds adds its points to that kind's entry.
void Merge(std::vector<AssistVO>& list, const AssistVO& record) {
    // Two records of kind 5 with exp 10 and 20 become one entry of 30; its role ids remain those
    // of the first record.
    const auto same = std::find_if(list.begin(), list.end(), [&record](const AssistVO& held) {
        return held.assistantId == record.assistantId;
    });
    if (same == list.end()) {
        list.push_back(record);
        return;
    }
    // A plain + on two int32 values could overflow, hence bounded::Add.
    same->exp = bounded::Add(same->exp, record.exp);
    same->justExp = bounded::Add(same->justExp, record.justExp);
}

}  // namespace

AssistProxy::AssistProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

AssistProxy* AssistProxy::Current() { return host::Registered<AssistProxy>(); }

void AssistProxy::putData(std::vector<AssistVO> list) {
    assists = std::move(list);
    ExpList.clear();
    JustList.clear();
    for (AssistVO& record : assists) {
        const AssistPo* row = StaticDataManager::Instance().GetStaticData<AssistPo>(record.assistantId);
        // A record without a row stays in assists with po empty, but joins neither list.
        if (!row) {
            host::Log::Error("配置表缺失" + std::to_string(record.assistantId));
            continue;
        }
        // Set before merging, because the lists take copies of the record.
        record.po = *row;
        if (row->type == kExperienceKind)
            Merge(ExpList, record);
        else if (row->type == kJustKind)
            Merge(JustList, record);
    }
}

void AssistProxy::Accept(std::int64_t targetRoleId, std::int32_t assistantId) {
    // With no NetMgr the acceptance is not sent.
    if (NetMgr* net = NetMgr::Existing())
        net->SendRequest(ProtocolIn::CMD_ASSIST_ACCEPT_ONE, {targetRoleId, assistantId});
}

void AssistProxy::Reset() {
    assists.clear();
    ExpList.clear();
    JustList.clear();
}
