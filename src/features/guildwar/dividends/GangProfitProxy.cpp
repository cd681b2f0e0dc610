/*
 * Joins the dividend table's milestones with the progress the server reports, and derives from
 * both which milestones are reached and what they are worth. A request builds the table index once
 * and then asks for the data; the answer fills the progress map and notifies the facade. The
 * milestone queries read only these two stores, so until both are filled they yield empty lists or
 * zero.
 */
#include "features/guildwar/dividends/GangProfitProxy.h"

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameSystemPo.h"
#include "features/guildwar/tasks/GangTaskProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"

GangProfitProxy::GangProfitProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GangProfitProxy* GangProfitProxy::Current() { return host::Registered<GangProfitProxy>(); }

void GangProfitProxy::SendToServerGetGDPValue() {
    // An unset role proxy marks the first request, also the first after Reset. If none is
    // registered this runs again each time, but CreateMapping returns early once its index exists.
    if (!m_rip) {
        m_rip = RoleInfoProxy::Current();
        CreateMapping();
    }
    if (GangTaskProxy* tasks = GangTaskProxy::Current()) tasks->SendToServerGetData(false);
    const std::int32_t guildId = m_rip ? m_rip->roleBaseInfo().guildId : 0;
    if (NetMgr* net = NetMgr::Existing())
        net->SendRequest(ProtocolIn::CMD_GUILD_TASK_DIVIDEND_LIST, {guildId});
}

void GangProfitProxy::CreateMapping() {
    if (m_gdpListDic) return;
    m_gdpListDic.emplace();
    for (const GuildDividendPo& row : StaticDataManager::Instance().GetStaticData<GuildDividendPo>()) {
        auto group = std::find_if(m_gdpListDic->begin(), m_gdpListDic->end(),
                                  [&row](const auto& entry) { return entry.first == row.gameSystemId; });
        if (group == m_gdpListDic->end()) {
            m_gdpListDic->emplace_back(row.gameSystemId, std::vector<GuildDividendPo>{});
            // Growing the vector can invalidate the iterator, so it is taken anew before the row
            // is added.
            group = std::prev(m_gdpListDic->end());
        }
        group->second.push_back(row);
        // On a duplicate id the first row stays in this map, while the activity's list takes both.
        m_gdpDic.try_emplace(row.id, row);
    }
}

void GangProfitProxy::ReceiveGDPValue(const std::map<std::int32_t, std::int32_t>& values) {
    if (!m_gpdValueDic) m_gpdValueDic.emplace();
    // Table activities without progress start at 0, so CheckIfCanGet finds an entry for them. An
    // activity absent from this answer keeps its earlier value, since try_emplace does not
    // overwrite.
    if (m_gdpListDic)
        for (const auto& [activity, rows] : *m_gdpListDic) m_gpdValueDic->try_emplace(activity, 0);
    for (const auto& [activity, progress] : values) (*m_gpdValueDic)[activity] = progress;
    NotifyFacade(NotificationConstant::FACTION_GANG_VALUE_RECEIVED);
}

const std::vector<GuildDividendPo>& GangProfitProxy::RowsOf(std::int32_t activityId) const {
    static const std::vector<GuildDividendPo> kNone;
    if (!m_gdpListDic) return kNone;
    for (const auto& [activity, rows] : *m_gdpListDic)
        if (activity == activityId) return rows;
    return kNone;
}

std::int32_t GangProfitProxy::ProgressOf(std::int32_t activityId) const {
    if (!m_gpdValueDic) return 0;
    const auto found = m_gpdValueDic->find(activityId);
    return found == m_gpdValueDic->end() ? 0 : found->second;
}

std::vector<std::int32_t> GangProfitProxy::CheckIfCanGet(std::int32_t activityId) const {
    if (!m_gpdValueDic || m_gpdValueDic->empty()) {
        DebugUtil::log("静态表 m_gpdValueDic 为空，请检查！", DebugUtil::ERROR);
        return {};
    }
    const auto progress = m_gpdValueDic->find(activityId);
    const std::vector<GuildDividendPo>& rows = RowsOf(activityId);
    if (progress == m_gpdValueDic->end() || rows.empty()) {
        DebugUtil::log("没有找到ID为" + std::to_string(activityId) + "的数据", DebugUtil::ERROR);
        return {};
    }
    std::vector<std::int32_t> reached;
    // The bound is inclusive: with conditions 10, 20 and 30 and progress 20, the first two ids are
    // returned.
    for (const GuildDividendPo& row : rows)
        if (row.taskConditionNum <= progress->second) reached.push_back(row.id);
    return reached;
}

// Adds up the worth of every reached milestone, not just the highest: reached rows worth 5 and 10
// give 15.
std::int32_t GangProfitProxy::GenerateBaseValue(std::int32_t activityId) const {
    std::int32_t total = 0;
    for (const std::int32_t id : CheckIfCanGet(activityId))
        if (const auto row = m_gdpDic.find(id); row != m_gdpDic.end()) total += row->second.awardDividend;
    return total;
}

std::string GangProfitProxy::GetName(std::int32_t activityId) {
    // The name cache is filled from the table on first use and again after Reset.
    if (m_gdpName.empty())
        for (const GameSystemPo& row : StaticDataManager::Instance().GetStaticData<GameSystemPo>())
            m_gdpName.try_emplace(row.id, row.name);
    const auto found = m_gdpName.find(activityId);
    if (found != m_gdpName.end()) return found->second;
    DebugUtil::log(
        "静态数据表 GameSystem 不包含 id 为" + std::to_string(activityId) + "的数据，请策划同志检查!",
        DebugUtil::ERROR);
    return {};
}

void GangProfitProxy::Reset() {
    m_rip = nullptr;
    m_gdpDic.clear();
    m_gdpListDic.reset();
    m_gpdValueDic.reset();
    m_gdpName.clear();
}
