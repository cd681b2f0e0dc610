#include "features/fashion/model/DressViewProxy.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/TreasurePointPo.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointProxy.h"
#include "util/string/StringUtil.h"

namespace {
std::vector<std::vector<std::string>> Entries(const std::string& str) {
    std::vector<std::vector<std::string>> out;
    if (str.empty()) return out;
    for (const std::string& e : StringUtil::Split(str, ',')) out.push_back(StringUtil::Split(e, '|'));
    return out;
}
std::int32_t Copper() {
    const ResourcePointProxy* p = host::Registered<ResourcePointProxy>();
    return p ? p->getPoint(100002) : 0;
}
}  // namespace

void DressViewProxy::LevelUpTreasurePoint() {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_DRESS_TREASURE_POINT_LEVEL_UP, {});
    if (StaticDataManager::Instance().GetStaticData<TreasurePointPo>(treasurePoint.level + 1)) {
        ++treasurePoint.level;
        NotifyFacade(NotificationConstant::TREASURE_POINT_LEVEL_UP);
    }
}
void DressViewProxy::unlockDress(std::int32_t id, std::int32_t type) {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_DRESS_UNLOCK_ONE, {id, type});
}
void DressViewProxy::reFeeDress(std::int32_t id, std::int32_t type) {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_DRESS_DRESS_REFEE, {id, type});
}
void DressViewProxy::DressOn(std::int32_t id) {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_DRESS_DRESS_CURRENT, {id});
}
void DressViewProxy::UnDress(std::int32_t id) {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_DRESS_DRESS_DOWN, {id});
}

bool DressViewProxy::checkOpenDress(std::int32_t id) const {
    for (const DressVOPtr& vo : dataList)
        if (vo && vo->dressId == id) return vo->dressLockState > 0;
    return false;
}
std::string DressViewProxy::getItemId(const std::string& str) const {
    for (const auto& f : Entries(str))
        if (f.size() >= 3 && f[0] == "1" && f[1] != "100002") return f[1];
    return {};
}
std::int32_t DressViewProxy::getItemCount(const std::string& str) const {
    for (const auto& f : Entries(str))
        if (f.size() >= 3 && f[0] == "1" && f[1] != "100002")
            return StringUtil::TryParseInt(f[2]).value_or(0);
    return 1;
}
std::int32_t DressViewProxy::getMoneyCount(const std::string& str) const {
    for (const auto& f : Entries(str))
        if (f.size() >= 3 && f[0] == "1" && f[1] == "100002")
            return StringUtil::TryParseInt(f[2]).value_or(0);
    return 0;
}
bool DressViewProxy::getMoneyEnough(const std::string& str) const { return Copper() >= getMoneyCount(str); }
bool DressViewProxy::checkOnlyItem(const std::string& str) const {
    const auto entries = Entries(str);
    if (entries.empty()) return false;
    for (const auto& f : entries)
        if (f.empty() || f[0] != "1") return false;
    return true;
}
bool DressViewProxy::checkOnlyItemEnough(const std::string& str) const {
    if (!checkOnlyItem(str)) return false;
    const auto entries = Entries(str);
    if (entries[0].size() < 3) return false;
    const ItemProxy* items = host::Registered<ItemProxy>();
    const std::int32_t have =
        items ? items->GetParcelItemNumByID(StringUtil::TryParseInt(entries[0][1]).value_or(0)) : 0;
    return have < StringUtil::TryParseInt(entries[0][2]).value_or(0);
}
