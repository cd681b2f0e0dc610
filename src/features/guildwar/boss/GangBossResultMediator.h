#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/guildwar/boss/GangLingzhu_PanelWinView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class GangLingZhuProxy;
class RoleInfoProxy;

// The guild lord's outcome in the boss scene: a lost fight opens the challenge-failed window; a
// won one keeps the kill time and the player's damage rank for the win window, which the last
// treasure wave opens and which takes the player out of the activity scene after a while.
class GangBossResultMediator : public host::TableMediator<GangBossResultMediator> {
public:
    static constexpr const char* NAME = "GangBossResultMediator";
    // The seconds the win window stays.
    static constexpr std::int32_t kStaySeconds = 15;
    // The damage ranks that win the damage awards.
    static constexpr std::int32_t kDamageAwardRanks = 3;

    GangBossResultMediator();
    ~GangBossResultMediator() override;
    static host::InterestTable<GangBossResultMediator> Interests();

    void OnResult(const std::array<std::int32_t, 2>& secondsAndRank);
    void OnWinView();
    void HideViewUI();
    // One second of the closing count; false once the window has closed.
    bool CloseStep();

    GangLingzhu_PanelWinView* mypanel() const { return view_.Get(); }
    std::int32_t sec = 0;
    std::int32_t rank = 0;
    std::int32_t time = kStaySeconds;

private:
    void OnViewLoaded(GangLingzhu_PanelWinView& view);
    static host::Task CloseCount(std::weak_ptr<GangBossResultMediator*> self);

    GangLingZhuProxy* proxy = nullptr;
    RoleInfoProxy* roleinfoproxy = nullptr;
    host::Handle<GangLingzhu_PanelWinView> view_;
    std::shared_ptr<GangBossResultMediator*> self_;
};
