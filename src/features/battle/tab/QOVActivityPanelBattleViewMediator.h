#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Notification;
class Text;
}  // namespace host
class QOVActivityBattleInfo;
class QOVActivityBattleProxy;
class QOVActivityBattleView;
class RoleInfoProxy;

// The activity hall's battle tab: the arena and battlefield cards with their open days, today's
// state, score and tier, the season, war merit, the arena boxes and the task button. It also turns
// a started matching into the matching panel, with or without its view.
class QOVActivityPanelBattleViewMediator : public host::TableMediator<QOVActivityPanelBattleViewMediator> {
public:
    static constexpr const char* NAME = "QOVActivityPanelBattleViewMediator";
    static constexpr std::int32_t kArenaSystemParam = 54;
    static constexpr std::int32_t kBattlefieldSystemParam = 55;
    static constexpr std::int32_t kArenaOpen = 5247;
    static constexpr std::int32_t kBattlefieldOpen = 5295;
    static constexpr std::int32_t kTaskActivity = 5124;
    static constexpr std::int32_t kWarMerit = 100007;
    static constexpr float kBarWidth = 203;
    static constexpr float kBarHeight = 6;

    QOVActivityPanelBattleViewMediator();
    ~QOVActivityPanelBattleViewMediator() override;
    static host::InterestTable<QOVActivityPanelBattleViewMediator> Interests();

    QOVActivityBattleView* myPanel() const { return view_.Get(); }

    QOVActivityBattleProxy* mProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    bool isGMZDDay = false;

    void ShowView(const host::Notification& n);
    void InitView();
    void InitUIEvent();
    void InitLocalizationText();
    void RefreshInfo(std::int32_t type);
    void RefreshBoxInfo();
    void RefreshRedPoint();
    void RefreshMoney();
    void SetSeasonInfo();
    // Shows the names of the week days on the element; true when today is one of them.
    static bool SetOpenTime(host::Text* text, const std::string& weekDay);
    static std::string GetWeekValue(std::int32_t day);

private:
    void OnInit();
    void OnSSDRefresh() { RefreshInfo(1); }
    void OnHSZDRefresh() { RefreshInfo(2); }
    void OnStartMatching();
    void OnMingGuangStartMatching();
    void OnCancelMatching(const std::int32_t* type);
    // Whether the matching panel shows a running matching of the battle type.
    static bool MatchingShown(std::int32_t type);

    host::Handle<QOVActivityBattleView> view_;
    std::shared_ptr<QOVActivityPanelBattleViewMediator*> self_;
};
