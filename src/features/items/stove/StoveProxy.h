#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/items/stove/StoveVO.h"
#include "features/shops/StallVO.h"
#include "host/mvc/Proxy.h"

// The stove's model: its state as the server told it, the purchase plan of the one-key fill, the
// market's answer to it, and the two red points (the stove's and the culture panel's) that the bag
// window and the HUD show.
class StoveProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "StoveProxy";
    // The feature whose unlock level lets the red points light.
    static constexpr std::int32_t kStoveSystem = 5283;
    // The stove's row of the activity table: its weekly opening allowance.
    static constexpr std::int32_t kStoveActivity = 5107;
    // The parameter of the role-level band in which the culture red point may light.
    static constexpr std::int32_t kCultureLevelBand = 329;
    // The stove's top level.
    static constexpr std::int32_t kMaxLevel = 15;
    // The currency a market inquiry names (silver ingots).
    static constexpr std::int32_t kInquiryCurrency = 100003;

    StoveProxy();

    // The proxy of the current facade; nullptr without one.
    static StoveProxy* Current();

    StoveVO StoveBaseInfo;
    // One pair for the whole program; they keep their values across role changes.
    static inline bool showRedPoint = false;
    static inline bool CultureStoveRedPoint = false;
    // Either red point lit.
    static bool AnyRedPoint() { return showRedPoint || CultureStoveRedPoint; }

    std::vector<StoveIDandCount> CommerceBuyMateralList;
    std::vector<StoveIDandCount> MallBuyMateralList;
    std::vector<StoveIDandCount> StallBuyMateralList;
    std::vector<StallCanBuyVo> StallCanBuyList;

    // Copies the eight numbers (lists and index stay), then the stove red point.
    void setStoveBase(const StoveVO& vo);
    void setNeedItemList(std::vector<StoveIDandCount> list);
    void setRewardItemList(std::vector<StoveIDandCount> list);
    void setStoveExp(std::int32_t StoveLevel, std::int32_t StoveEXP);

    // Recompute a flag and tell its listeners. Every road ends in the notification, so a red point
    // lit before goes out when its flag is cleared.
    void checkRedPoint();
    void checkCultureStoveRedPoint();

    void SendGetStoveNeedmaterail();
    void SendResetOpenMaterial();
    void SendStoveExp();
    void SendOpenStove();
    void GetStoveReaward();
    void SendOneKeyAddInquiry(const std::vector<StoveIDandCount>& list);

    // The state outlives a role change until the server sends a new one.
    void Reset() override {}

    static void ResetForTests();
};
