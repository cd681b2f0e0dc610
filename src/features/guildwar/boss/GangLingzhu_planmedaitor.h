#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "features/guildwar/boss/GangLingZhu_PlanView.h"
#include "features/guildwar/boss/GuildBossPo.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "util/time/ExactTimeRecord.h"

class GangLingZhuProxy;
class RoleInfoProxy;

// The guild lord's fight panel in the boss scene: before the boss shows up it counts down and
// announces each whole minute; once the boss is out it shows the fight time until the boss's limit,
// the guilds' progress or the members' damage with the player's own row, and the inspire button.
class GangLingzhu_planmedaitor : public host::TableMediator<GangLingzhu_planmedaitor> {
public:
    static constexpr const char* NAME = "GangLingzhu_planmedaitor";
    // The list's row height and the most the expanded list may take.
    static constexpr float kRowHeight = 30;
    static constexpr float kMaxListHeight = 150;
    static constexpr float kFoldSeconds = 0.5f;

    GangLingzhu_planmedaitor();
    ~GangLingzhu_planmedaitor() override;
    static host::InterestTable<GangLingzhu_planmedaitor> Interests();

    void OnShow();
    void UpdateRank();
    void ClosePanel();
    // Ranking 1 is the guilds' progress, 2 the members' damage.
    void SelectButton(std::int32_t type);
    void ToggleList();
    // 150 for more than four rows of the selected ranking, else 30 a row.
    float ExpandedHeight() const;
    // One count-down step: the clock text, the end, the minute announcement.
    void CountDownStep();
    // The fight state, entered with the seconds elapsed since the appearance.
    void BeginFight(std::int64_t elapsed);
    // The fight timer's frame: the fight time, and the panel's close once the limit is reached.
    void FightFrame();

    GangLingZhu_PlanView* mypanel() const { return view_.Get(); }
    GuildBossPo po;
    bool isStart = false;
    std::int64_t curChallengeTime = 0;
    std::int32_t CurSelectButtonId = 1;
    bool IsdExpanded = false;
    glm::vec2 expandValue{0, 0};
    float viewportBGMinHeight = 0;
    std::string str;
    // Made when a fight state starts: a record reads the engine's clock from its making.
    std::optional<ExactTimeRecord> record;
    bool timerRunning = false;

private:
    void OnViewLoaded(GangLingZhu_PlanView& view);
    void SetUp(GangLingZhu_PlanView& view);
    void Announce(const std::string& text, bool toChat);
    void TweenHeights(float list, float background);
    static host::Task CountDown(std::weak_ptr<GangLingzhu_planmedaitor*> self);
    static host::Task FightTimer(std::weak_ptr<GangLingzhu_planmedaitor*> self);

    GangLingZhuProxy* proxy = nullptr;
    RoleInfoProxy* roleinfoproxy = nullptr;
    bool loading_ = false;
    host::Handle<GangLingZhu_PlanView> view_;
    std::shared_ptr<GangLingzhu_planmedaitor*> self_;
};
