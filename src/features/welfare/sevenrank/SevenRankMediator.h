#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "util/time/ExactTimeRecord.h"

class DynamicInfinityItem;
class NewAreaProxy;
class SevenRankPanel;
struct Rank7SVO;
struct SevenRankMenuData;
namespace host {
class Notification;
}

// The seven-day ranking panel: opens on the first day's tab with every list forgotten, asks the
// server for a day's list whenever its tab is chosen, and shows a reply only when it is the list
// of the day last asked for (a late reply of another day is only stored). The chosen day counts
// down to the server's midnight, after which its reward state shows.
class SevenRankMediator : public host::TableMediator<SevenRankMediator> {
public:
    static constexpr const char* NAME = "SevenRankMediator";
    static constexpr std::int32_t kDaySeconds = 86400;

    SevenRankMediator();
    ~SevenRankMediator() override;
    static host::InterestTable<SevenRankMediator> Interests();

    SevenRankPanel* Panel() const { return panel_.Get(); }
    const std::vector<std::shared_ptr<SevenRankMenuData>>& Tabs() const { return tabs_; }
    std::int32_t CurrentDay = 0;
    // Made at the first day shown: a record reads the frame clock, which the facade may be built
    // without.
    std::optional<ExactTimeRecord> m_Record;

    void Select(std::int32_t day);
    void Close();

private:
    void OnOpen();
    void Ready(SevenRankPanel& panel);
    void OnRankInfo(const host::Notification& notification);
    void OnServerDay();
    void BuildTabs();
    void ShowDay(std::int32_t day);
    void Countdown();
    void ShowRewardState();

    host::Handle<SevenRankPanel> panel_;
    std::vector<std::shared_ptr<SevenRankMenuData>> tabs_;
    std::vector<std::shared_ptr<Rank7SVO>> rows_;
    std::shared_ptr<SevenRankMediator*> self_;
};
