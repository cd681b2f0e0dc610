#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/guildwar/dividends/GuildDividendPo.h"
#include "host/mvc/Proxy.h"

class RoleInfoProxy;

// The guild dividends: each activity's milestones from the table, the guild's progress in each from
// the server, and the total the reached milestones are worth. The client only shows them.
class GangProfitProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GangProfitProxy";

    GangProfitProxy();
    static GangProfitProxy* Current();

    // The guild task counts first (22050, without opening their window), then the progress (22060).
    void SendToServerGetGDPValue();
    void CreateMapping();
    void ReceiveGDPValue(const std::map<std::int32_t, std::int32_t>& values);
    std::vector<std::int32_t> CheckIfCanGet(std::int32_t activityId) const;
    std::int32_t GenerateBaseValue(std::int32_t activityId) const;
    std::string GetName(std::int32_t activityId);
    // The rows of an activity in table order; empty for one the table lacks.
    const std::vector<GuildDividendPo>& RowsOf(std::int32_t activityId) const;
    std::int32_t ProgressOf(std::int32_t activityId) const;

    void Reset() override;

    RoleInfoProxy* m_rip = nullptr;
    std::map<std::int32_t, GuildDividendPo> m_gdpDic;
    // Activities in the order they first occur in the table.
    std::optional<std::vector<std::pair<std::int32_t, std::vector<GuildDividendPo>>>> m_gdpListDic;
    std::optional<std::map<std::int32_t, std::int32_t>> m_gpdValueDic;
    std::map<std::int32_t, std::string> m_gdpName;
};
