#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "role/VipSVO.h"

// The player's VIP level, worked out from the VIP experience the server reports, the levels whose
// gift was bought, and the checks other features ask of the level (the VipDetect family), with
// tips naming the levels that would allow what was asked.
class VipProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "VipProxy";
    static constexpr std::int32_t kTopLevelExp = 2147483647;

    VipProxy();

    // Asks the server for the VIP experience, then builds the level list.
    void RequestInfo();
    // One record per VIP row, in table order; nothing when the list is already built.
    void CreateConfigs();
    void OnResponseVipInfo(std::int32_t exp);
    void UpdateCurrentVip(std::int32_t exp);
    void OnResponseVipBuyState(const std::vector<std::string>& levels);
    // A level above the current one only tips "vipalert"; nothing is sent.
    void RequestBuy(std::int32_t lv);

    // 0 until the first VIP information.
    std::int32_t CurrentLevel() const { return m_CurrentVip ? m_CurrentVip->GetLv() : 0; }
    const std::optional<VipSVO>& CurrentVip() const { return m_CurrentVip; }
    const std::vector<VipSVO>& VipConfigs() const { return m_VipConfigs; }
    const std::vector<std::string>& StateB() const { return stateB; }

    VipSVO* FindVipSvoByLevel(std::int32_t lv);
    const VipSVO* FindVipSvoFromHead(std::int32_t fun, std::int32_t itemId) const;
    void FindVipSvoFromHead2Lv(std::int32_t fun, std::int32_t lv, std::int32_t& addNum) const;
    void FindVipSvoFromHead2Lv(std::int32_t fun, std::int32_t lv, std::int32_t itemId,
                               std::int32_t& addNum) const;

    // The checks look at the first level (in table order) that holds the function, not at the
    // current level's own entry.
    bool VipDetect(std::int32_t fun, bool alert);
    bool VipDetect(std::int32_t fun, std::int32_t& addNum, bool alert);
    bool VipDetect(std::int32_t fun, std::int32_t itemId, std::int32_t& itemOutAddNum, bool alert);
    bool VipDetect2(std::int32_t fun, bool alert);

    std::int32_t LvExp() const { return lvExp_; }
    void LvExp(std::int32_t value) { lvExp_ = value; }

    // The level list and the current level go; the bought levels stay until the next reply.
    void Reset() override;

private:
    template <class Grants>
    bool Alert(bool alert, Grants grants) const;

    std::vector<VipSVO> m_VipConfigs;
    std::optional<VipSVO> m_CurrentVip;
    std::vector<std::string> stateB;
    std::int32_t lvExp_ = 0;
};
