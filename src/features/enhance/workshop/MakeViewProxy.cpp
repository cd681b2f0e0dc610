/*
 * Indexes the making recipes by career and level, sends the make request, and splits cost and
 * result texts into numbers. The index holds pointers into the static table, so Init has to run
 * before Recipes can find a row.
 */
#include "features/enhance/workshop/MakeViewProxy.h"

#include <optional>
#include <string_view>

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/MakeViewMessage.h"
#include "host/mvc/FacadeLookup.h"
#include "util/string/StringUtil.h"

MakeViewProxy::MakeViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MakeViewProxy* MakeViewProxy::Current() { return host::Registered<MakeViewProxy>(); }

void MakeViewProxy::Init() {
    if (!m_BInit) return;
    // Cleared before the walk, so a second call adds nothing; a repeated walk would list the
    // recipes twice.
    m_BInit = false;
    for (const EquipMakePo& row : StaticDataManager::Instance().GetStaticData<EquipMakePo>())
        Dic_Clan_Lv_List[row.career][row.lv].push_back(&row);
}

const std::vector<const EquipMakePo*>* MakeViewProxy::Recipes(std::int32_t career, std::int32_t level) const {
    const auto byCareer = Dic_Clan_Lv_List.find(career);
    if (byCareer == Dic_Clan_Lv_List.end()) return nullptr;
    const auto byLevel = byCareer->second.find(level);
    return byLevel == byCareer->second.end() ? nullptr : &byLevel->second;
}

void MakeViewProxy::SendMake(std::int32_t recipeId, std::int32_t advanced) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_EQUIP_REBUILD, Message::EquipRebuildRequest{recipeId, advanced}));
}

// An entry needs one bar with a number on both sides: "5|2,,7|x,9|1" gives (5,2) and (9,1), in
// text order.
std::vector<MakeViewProxy::ItemPair> MakeViewProxy::Pairs(const std::string& text) {
    std::vector<ItemPair> pairs;
    for (std::string_view entry : StringUtil::SplitViews(text, ',')) {
        if (entry.empty()) continue;
        const std::vector<std::string_view> parts = StringUtil::SplitViews(entry, '|');
        if (parts.size() != 2) continue;
        const auto id = StringUtil::TryParseInt(parts[0]);
        const auto count = StringUtil::TryParseInt(parts[1]);
        if (id && count) pairs.emplace_back(*id, *count);
    }
    return pairs;
}

std::vector<std::int32_t> MakeViewProxy::AwardIds(const std::string& text) {
    std::vector<std::int32_t> ids;
    for (std::string_view entry : StringUtil::SplitViews(text, ',')) {
        if (entry.empty()) continue;
        // Without a bar, find returns npos and the whole entry is taken, so "12|1,34" gives 12 and
        // 34. An entry whose id is no number is dropped.
        if (const auto id = StringUtil::TryParseInt(entry.substr(0, entry.find('|')))) ids.push_back(*id);
    }
    return ids;
}
