#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/temperament/guides/stronger/StrongerPo.h"
#include "host/mvc/Proxy.h"

// The grow-stronger guide: its table by category, the role's power level for its level, the power
// each step stands for, one rating between 0 and 1 per way of growing with its text, and each
// row's jump. Everything is worked out from the other features' models when asked.
class GrowStrongerProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "GrowStrongerProxy";
    static constexpr std::int32_t kReferencePower = 217;
    static constexpr std::int32_t kPowerSteps = 218;
    static constexpr std::int32_t kRatingSteps = 232;

    GrowStrongerProxy();
    static GrowStrongerProxy* Current();

    // Groups the table by category, once.
    void Init();

    std::int32_t lv() const;
    std::int32_t GetPowerLv() const;
    std::vector<std::int32_t> GetPowerList() const;
    float GetValueByReferenceValue(const StrongerPo& po) const;
    static std::int32_t GetReferenceLv(float f);
    static std::string GetReferenceName(float f);
    void growStrongGoTo(std::int32_t id) const;

    float ValueByQianghua(const StrongerPo& po) const;
    float ValueByDiaoluo(const StrongerPo& po) const;
    float ValueBySkillUpgrade(const StrongerPo& po) const;
    float ValueByXiangqian(const StrongerPo& po) const;
    float ValueByJinjie(const StrongerPo& po) const;
    float ValueByChongzhu(const StrongerPo& po) const;
    float ValueByXilian(const StrongerPo& po) const;
    float ValueByJinglian(const StrongerPo& po) const;
    float ValueByLiupai(const StrongerPo& po) const;
    float ValueByXiulian(const StrongerPo& po) const;
    float ValueByTovanLv(const StrongerPo& po) const;

    // Categories in the order they first appear, each with its rows in table order.
    std::vector<std::pair<std::int32_t, std::vector<StrongerPo>>> Dic_Type_List_StrongerPo;
    static constexpr std::array<const char*, 5> List_Lv_Name{"初学乍练", "渐入佳境", "出类拔萃", "登峰造极",
                                                             "震古烁今"};
    bool m_BInit = true;

private:
    // The reference power of the role's level; none for a level past parameter 217's entries.
    std::optional<float> ReferencePower() const;
    // Role level minus the row's level, or none when the row rates 0 by its level.
    std::optional<std::int32_t> LevelsAbove(const StrongerPo& po) const;

    mutable bool loggedPastReference_ = false;
};
