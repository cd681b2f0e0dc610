#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <queue>

#include "features/battle/camp/result/MainCampFightResultPanel.h"
#include "features/battle/camp/result/MainCampkillcountPanel.h"
#include "features/quests/model/CampFightResultVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "hud/guildwar/GuildBattleModel.h"

class RoleInfoProxy;

// The kill banners of camp battles and guild wars, one at a time for 2 s each, with the results
// that arrive meanwhile queued, and the kill-streak panel beside them.
class MainCampFightResultMediator : public host::TableMediator<MainCampFightResultMediator> {
public:
    static constexpr const char* NAME = "MainCampFightResultMediator";
    static constexpr double kBannerSeconds = 2.0;
    static constexpr double kCountDelay = 0.05;
    // Streaks are drawn up to this, and titled up to the last title.
    static constexpr std::int32_t kMaxDrawn = 99;
    static constexpr std::int32_t kMaxTitle = 8;

    MainCampFightResultMediator();
    ~MainCampFightResultMediator() override;
    static host::InterestTable<MainCampFightResultMediator> Interests();

    void OnResult(const CampFightResultVO& result);
    void OnKillCount(std::int32_t streak);
    void OnGangWarsKill();
    void ShowGangWarsBattleKillInfo(std::optional<GuildBattlePreKillInfoVo> given);
    void GoOnGangWarsBattleKillInfo();

    MainCampFightResultPanel* resultView() const { return resultPanel.Get(); }
    MainCampkillcountPanel* killCountView() const { return killCountPanel.Get(); }
    std::size_t Queued() const { return m_QueueResult.size(); }

    bool isShowImgTitle = true;
    bool isPlayGangWarsInfo = false;

private:
    void ShowResult(const CampFightResultVO& result);
    void FillResult(MainCampFightResultPanel& view, const CampFightResultVO& result);
    void OpenKillCount(std::int32_t streak);
    void RestartKillCountTimer(std::int32_t streak);
    void DrawStreak(std::int32_t streak);
    host::Task BannerTimer();
    host::Task KillCountTimer(std::int32_t streak);

    host::Handle<MainCampFightResultPanel> resultPanel;
    std::queue<CampFightResultVO> m_QueueResult;
    host::Handle<MainCampkillcountPanel> killCountPanel;
    host::Proxy* guildBattlePreProxy = nullptr;
    RoleInfoProxy* rProxy = nullptr;
    std::deque<GuildBattlePreKillInfoVo> gangWarsList;
    host::Coroutine m_CorKillcount{};
    host::Handle<host::GameObject> m_GoNumTemp;
    // A banner or streak panel asked for and not loaded yet counts as open.
    bool resultLoading_ = false;
    bool killCountLoading_ = false;
    std::shared_ptr<MainCampFightResultMediator*> self_;
};
