#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
class Proxy;
}  // namespace host
class QOVActivityBattleProxy;
class QOVActivityPanelBattleAccountView;
class RoleInfoProxy;
struct GuildBattleModel;

// The result of an arena fight, a battlefield or a guild war finals match, and for the first two
// the player's own account, 5 s later or on closing the result. In the novice arena copy it counts
// the player's kills and deaths itself.
class QOVActivityPanelBattleAccountViewMediator
    : public host::TableMediator<QOVActivityPanelBattleAccountViewMediator> {
public:
    static constexpr const char* NAME = "QOVActivityPanelBattleAccountViewMediator";
    static constexpr float kAccountDelay = 5;
    static constexpr std::int32_t kNoviceGuideStep = 346;
    static constexpr std::int32_t kRankedWithTitles = 5;
    static constexpr const char* kGuildBattlePreProxy = "GangProxyGuildBattlePreProxy";

    QOVActivityPanelBattleAccountViewMediator();
    ~QOVActivityPanelBattleAccountViewMediator() override;
    static host::InterestTable<QOVActivityPanelBattleAccountViewMediator> Interests();

    QOVActivityPanelBattleAccountView* viewUI() const { return viewUI_.Get(); }

    QOVActivityBattleProxy* m_proxy = nullptr;
    RoleInfoProxy* roleProxy = nullptr;
    bool isRefreshHSZDInfo = false;
    std::int32_t curType = 0;
    // What is registered under the guild war model's name; the records are read through the HUD's
    // view of that model.
    host::Proxy* guildBattlePreProxy = nullptr;
    std::int32_t killCount = 0;
    std::int32_t beKillCount = 0;

    void Open(const std::int32_t* type);
    void HideUI();
    void InitView();
    void InitUIEvent();
    void InitLocalizationText();
    void ShowSSDAccount();
    void ShowHSZDAccount();
    void ShowGangWarsAccount();
    void ShowMySSDAccount();
    void ShowMyHSZDAccount();
    void RefreshHSZDInfo();
    void SetLevelIcon(std::int32_t score);
    void RefreshHSZDEndorseInfo();
    void RefreshGangWarsFinalDianZanInfo();

private:
    void OnKill() { ++killCount; }
    void OnBeKilled() { ++beKillCount; }
    void OnBattleInfo(const host::Notification&);
    bool Models();
    static GuildBattleModel* guildModel();

    host::Handle<QOVActivityPanelBattleAccountView> viewUI_;
    std::shared_ptr<QOVActivityPanelBattleAccountViewMediator*> self_;
};
