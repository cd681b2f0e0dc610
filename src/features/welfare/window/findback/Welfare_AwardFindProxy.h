#pragma once

#include <cstdint>
#include <vector>

#include "features/welfare/window/findback/AwardFindData.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Proxy.h"

struct AwardRetrievePo;

// The find-back list of the last 25000 and the take requests. Not a per-login model: the list is
// replaced only by the next 25000.
class Welfare_AwardFindProxy : public host::Proxy, public WelfareAwardFindTab {
public:
    static constexpr const char* NAME = "Welfare_AwardFindProxy";

    Welfare_AwardFindProxy();
    static Welfare_AwardFindProxy* Current();

    std::vector<AwardFindData> list;
    bool isFirstOpen = false;

    // 25001: the entry id and 1 for the free take, 2 for the token take.
    void RequestAwardGet(std::int32_t id, std::int32_t type);
    // 25000: the entries in message order (the decoder then runs RefreshData).
    void SetList(const std::vector<Message::AwardFindEntry>& entries) override;
    // After a new list or a take: the tab redraws and every welfare tab refreshes.
    void RefreshData() override;
    // A take's answer: each entry of that id takes both states.
    void AwardGet(std::int32_t id, std::int32_t freeState, std::int32_t itemState) override;
    // The tab's visibility and, while radPoint is set, its red point, into the welfare model.
    void AwardInfo() override;

    bool isAllRewardFindBack() const;
    bool IsHaveGetFreeAward() const;
    // Whether a token take is open for an entry whose row spends that item.
    bool IsHaveItemAward(std::int32_t itemid) const override;

    // The welfare dump's lines: one per entry with its row, window end and take states.
    void DumpLines(std::ostream& out) const override;

    // The last row of that id, as the table is scanned whole; none without one.
    static const AwardRetrievePo* GetCurPo(std::int32_t temid);
};
