#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ArrangeRewardView;
class DailyRewardDetailView;
class EndlessCorridorProxy;
class EndlessCorridorView;
class PreviewRewardView;

// The endless corridor's screen from its NPC: the stage and speed tabs lead to the blessing choice,
// the stage box to the daily reward detail (exchanged and claimed for points), and two read-only
// lists show the stages' extra rewards and the speed ranking's rewards.
class EndlessCorridorMeditor : public host::TableMediator<EndlessCorridorMeditor> {
public:
    static constexpr const char* NAME = "EndlessCorridorMeditor";
    static constexpr const char* kPath = "UI/QOVActivity/EndlessCorridor/EndlessCorridor";
    static constexpr std::int32_t kSpeedThresholdParam = 315;
    static constexpr std::int32_t kCostsParam = 140;
    static constexpr std::int32_t kRankRewardsParam = 127;
    // The speed mode's leaderboard.
    static constexpr std::int32_t kRankList = 25;

    EndlessCorridorMeditor();
    ~EndlessCorridorMeditor() override;
    static host::InterestTable<EndlessCorridorMeditor> Interests();

    EndlessCorridorView* View() const { return view_.Get(); }
    DailyRewardDetailView* Detail() const { return detail_.Get(); }
    PreviewRewardView* Preview() const { return preview_.Get(); }
    ArrangeRewardView* Arrange() const { return arrange_.Get(); }
    std::int32_t JingSuNeedNum() const { return jingSuNeedNum; }

    void ShowPreview();
    void ShowArrange();

private:
    void OnOpen();
    void OnClose();
    void OnDailyRewardOpen();
    void OnDailyRewardUpdate();
    void OnDailyRewardClose();

    void OnViewReady(EndlessCorridorView& view);
    void Bind(EndlessCorridorView& view);
    void BindDetail(DailyRewardDetailView& detail);
    void FillDetail(DailyRewardDetailView& detail);
    void StageGo();
    void StageBox();
    void SpeedGo();

    EndlessCorridorProxy* proxy_ = nullptr;
    host::Handle<EndlessCorridorView> view_;
    host::Handle<DailyRewardDetailView> detail_;
    host::Handle<PreviewRewardView> preview_;
    host::Handle<ArrangeRewardView> arrange_;
    std::int32_t jingSuNeedNum = 0;
    std::shared_ptr<EndlessCorridorMeditor*> self_;
};
