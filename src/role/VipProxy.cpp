/*
 * Turns the total VIP experience into a current level and answers what that level allows. The rows
 * become a list of VipSVO records, and the checks search that list for the first level holding a
 * function, compare it with the current level and, if asked, tip the higher levels that grant it.
 * CreateConfigs must have filled the list before the checks or the bought marks can find anything.
 * Server replies update the state first and then notify, so listeners read the new values.
 */
#include "role/VipProxy.h"

#include <algorithm>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace {

void TipVipAlert(std::int32_t lv) {
    PopTips::ShowPopTips(
        TextFormat::FormatPositional(LocalizationText::GetText("vipalert"), {std::to_string(lv)}));
}

}  // namespace

VipProxy::VipProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

void VipProxy::RequestInfo() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_VIP_INFO));
    CreateConfigs();
}

void VipProxy::CreateConfigs() {
    if (!m_VipConfigs.empty()) return;
    std::vector<VipSVO> built;
    // Built aside because a malformed row throws from the VipSVO constructor; the member then
    // stays empty and a later call builds from the start.
    for (const VipPo& row : StaticDataManager::Instance().GetStaticData<VipPo>()) built.emplace_back(row);
    m_VipConfigs = std::move(built);
}

void VipProxy::OnResponseVipInfo(std::int32_t exp) {
    UpdateCurrentVip(exp);
    NotifyFacade(NotificationConstant::OnUpdateVipInfo);
}

// Each row's exp is the cost of passing that row alone, not a running total. With rows of 100, 200
// and 300, an exp of 250 passes the first and stops at the second with 150 left; 300 passes two
// rows exactly and stops at the third with 0.
void VipProxy::UpdateCurrentVip(std::int32_t exp) {
    const std::vector<VipPo>& rows = StaticDataManager::Instance().GetStaticData<VipPo>();
    if (rows.empty()) return;
    // Wide enough that a large experience minus a row never wraps.
    std::int64_t remaining = exp;
    for (const VipPo& row : rows) {
        if (remaining - row.exp < 0) {
            // Constructed before anything is assigned, so a row that throws leaves the old level
            // and its experience in place.
            VipSVO current(row);
            m_CurrentVip = std::move(current);
            lvExp_ = static_cast<std::int32_t>(remaining);
            return;
        }
        remaining -= row.exp;
    }
    // The experience passed every row: the last row is the level, and kTopLevelExp stands in place
    // of a remainder.
    VipSVO top(rows.back());
    m_CurrentVip = std::move(top);
    lvExp_ = kTopLevelExp;
}

void VipProxy::OnResponseVipBuyState(const std::vector<std::string>& levels) {
    stateB = levels;
    for (const std::string& text : levels) {
        const std::optional<std::int32_t> lv = StringUtil::TryParseInt(text);
        if (!lv) continue;
        // Marks are only ever set here, never cleared; a level without a record is skipped and
        // remains only in stateB.
        if (VipSVO* record = FindVipSvoByLevel(*lv)) record->BuyState = true;
    }
    NotifyFacade(NotificationConstant::OnUpdateVipInfo);
}

void VipProxy::RequestBuy(std::int32_t lv) {
    if (CurrentLevel() < lv) {
        TipVipAlert(lv);
        return;
    }
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_VIP_BUY).WriteInt(lv));
}

VipSVO* VipProxy::FindVipSvoByLevel(std::int32_t lv) {
    for (VipSVO& record : m_VipConfigs)
        if (record.GetLv() == lv) return &record;
    return nullptr;
}

const VipSVO* VipProxy::FindVipSvoFromHead(std::int32_t fun, std::int32_t itemId) const {
    // An itemId of 0 means the function alone is matched, whatever item its entry names. The
    // pointer goes into m_VipConfigs and is void after Reset.
    for (const VipSVO& record : m_VipConfigs)
        if (itemId != 0 ? record.ContainKeyItemId(fun, itemId) : record.ContainKey(fun)) return &record;
    return nullptr;
}

void VipProxy::FindVipSvoFromHead2Lv(std::int32_t fun, std::int32_t lv, std::int32_t& addNum) const {
    addNum = 0;
    for (const VipSVO& record : m_VipConfigs) {
        std::int32_t value = 0;
        // The largest grant up to lv wins; grants are not added up. Levels 1, 2 and 3 granting 5,
        // 10 and 15 give 10 for lv 2.
        if (record.GetLv() <= lv && record.GetOpenFunState(fun, value)) addNum = std::max(addNum, value);
    }
}

void VipProxy::FindVipSvoFromHead2Lv(std::int32_t fun, std::int32_t lv, std::int32_t itemId,
                                     std::int32_t& addNum) const {
    addNum = 0;
    for (const VipSVO& record : m_VipConfigs) {
        std::int32_t value = 0;
        if (record.GetLv() <= lv && record.GetOpenFunState(fun, itemId, value))
            addNum = std::max(addNum, value);
    }
}

// Tips once for each level above the current one that grants the function. The result is false in
// every case, so a check can return it directly as its refusal.
template <class Grants>
bool VipProxy::Alert(bool alert, Grants grants) const {
    if (!alert) return false;
    const std::int32_t current = CurrentLevel();
    for (const VipSVO& record : m_VipConfigs)
        if (record.GetLv() > current && grants(record)) TipVipAlert(record.GetLv());
    return false;
}

bool VipProxy::VipDetect(std::int32_t fun, bool alert) {
    const VipSVO* first = FindVipSvoFromHead(fun, 0);
    if (first == nullptr) return false;
    // GetKey cannot be null here, since first was chosen for holding this function.
    if (VipSVO::IsYesNo(fun) && CurrentLevel() >= first->GetLv() && first->GetKey(fun)->param0 == 1)
        return true;
    return Alert(alert, [fun](const VipSVO& record) { return record.GetOpenFunState(fun); });
}

bool VipProxy::VipDetect(std::int32_t fun, std::int32_t& addNum, bool alert) {
    addNum = 0;
    const VipSVO* first = FindVipSvoFromHead(fun, 0);
    if (first == nullptr) return false;
    // The first holder only decides whether the function is open; the number is the maximum over
    // the levels reached.
    if (VipSVO::IsCount(fun) && CurrentLevel() >= first->GetLv()) {
        FindVipSvoFromHead2Lv(fun, CurrentLevel(), addNum);
        return true;
    }
    return Alert(alert, [fun](const VipSVO& record) {
        std::int32_t value = 0;
        return record.GetOpenFunState(fun, value);
    });
}

bool VipProxy::VipDetect(std::int32_t fun, std::int32_t itemId, std::int32_t& itemOutAddNum, bool alert) {
    itemOutAddNum = 0;
    const VipSVO* first = FindVipSvoFromHead(fun, itemId);
    if (first == nullptr) return false;
    if (fun == static_cast<std::int32_t>(VipSVO::Function::MallBuyMaxCount) &&
        first->GetLv() <= CurrentLevel()) {
        FindVipSvoFromHead2Lv(fun, CurrentLevel(), itemId, itemOutAddNum);
        return true;
    }
    return Alert(alert, [fun, itemId](const VipSVO& record) {
        std::int32_t value = 0;
        return record.GetOpenFunState(fun, itemId, value);
    });
}

bool VipProxy::VipDetect2(std::int32_t fun, bool alert) {
    const VipSVO* first = FindVipSvoFromHead(fun, 0);
    if (first == nullptr) return false;
    if (VipSVO::IsVoucher(fun) && CurrentLevel() >= first->GetLv() && first->GetKey(fun)->param0 > 0)
        return true;
    return Alert(alert, [fun](const VipSVO& record) { return record.GetOpenFunState2(fun); });
}

void VipProxy::Reset() {
    m_VipConfigs.clear();
    m_CurrentVip.reset();
}
