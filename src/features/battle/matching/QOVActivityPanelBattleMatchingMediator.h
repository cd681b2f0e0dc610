#pragma once

#include <cstdint>
#include <memory>

#include "features/battle/matching/QOVActivityBattleMatchingView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class QOVActivityBattleProxy;
class RoleInfoProxy;
class Timer;

// The arena's and the battlefield's panel from the start of matching to the fight: the matching
// count-up, the 20-second ready check where every matched player confirms or refuses, the wait for
// the others after the player's own confirmation, and the scripted novice arena match.
class QOVActivityPanelBattleMatchingMediator
    : public host::TableMediator<QOVActivityPanelBattleMatchingMediator> {
public:
    static constexpr const char* NAME = "QOVActivityPanelBattleMatchingMediator";
    static constexpr std::int32_t kArena = 1;
    static constexpr std::int32_t kBattlefield = 2;
    static constexpr std::int32_t kReadySeconds = 20;
    // The server gives up on a match after this; the panel asks to end matching then.
    static constexpr std::int32_t kMatchingLimit = 540;
    static constexpr std::int32_t kNoviceWaitSeconds = 5;
    static constexpr std::int32_t kNoviceStep = 341;

    QOVActivityPanelBattleMatchingMediator();
    ~QOVActivityPanelBattleMatchingMediator() override;
    static host::InterestTable<QOVActivityPanelBattleMatchingMediator> Interests();

    void ShowUI();
    // Closes the panel as the close operation does; the team model's way to stop matching.
    void CancelMatching();
    void CloseUI();
    void GoOnMatchingTime();
    void PlayReadyAnimation();
    void CancelOrReady(std::int64_t roleId, bool confirmed);
    void RefreshHSZDData(std::int64_t id);

    QOVActivityBattleMatchingView* view() const { return viewUI.Get(); }

    // An arena, or a battlefield, matching panel shows its matching section.
    static inline bool s_IsShowSSDMatching = false;
    static inline bool s_IsShowHSZDMatching = false;
    static void ResetForTests();

    std::shared_ptr<Timer> timer;
    std::shared_ptr<Timer> readyTimer;
    std::shared_ptr<Timer> waitTimer;
    std::int32_t curTime = 0;
    std::int32_t readyTime = kReadySeconds;
    bool isWaitingTime = false;
    std::int32_t curType = 0;
    bool isShowSSDReadyUI = false;
    bool isShowJia = false;
    bool isShowReady = false;

private:
    void OnMatchingUI(const std::int32_t* type);
    void OnJiaReadyUI();
    void OnRestartMatch();
    void OnCancelReady(const std::int64_t& roleId) { CancelOrReady(roleId, false); }
    void OnReady(const std::int64_t& roleId) { CancelOrReady(roleId, true); }
    void OnMingGuangReady(const std::int64_t& id) { RefreshHSZDData(id); }

    void Loaded(QOVActivityBattleMatchingView& loaded);
    void InitView();
    void InitUIEvent();
    void InitLocalizationText();
    void OnMatchingTick();
    void ShowReadyUI();
    void ShowSSDReadyUI();
    void ShowHSZDReadyUI();
    void StartReadyTime();
    void OnReadyTick();
    void OnWaitTick();
    void OnNoviceTick();
    void RefreshCancelText();
    void SendEndMatch();
    void SendRefusal();
    void HideUI();
    void ShowJiaReadUI();
    // The novice match's timed sequence, run by the loaded view so that it ends with the view.
    static host::Task _DelayShowFakePanel(std::weak_ptr<QOVActivityPanelBattleMatchingMediator*> self);

    std::shared_ptr<Timer> NewTimer(void (QOVActivityPanelBattleMatchingMediator::*tick)());
    static void DeleteTimer(std::shared_ptr<Timer>& which);
    QOVActivityBattleProxy* Battle();
    RoleInfoProxy* Role();

    QOVActivityBattleProxy* battleProxy_ = nullptr;
    RoleInfoProxy* roleProxy_ = nullptr;
    host::Handle<QOVActivityBattleMatchingView> viewUI;
    std::shared_ptr<QOVActivityPanelBattleMatchingMediator*> self_;
};
