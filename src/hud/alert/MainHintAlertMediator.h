#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "hud/alert/MainHintAlert.h"

// Shows the scene's arrival hint and the battle warnings of skills on the alert overlay, each
// banner hidden again when its time is over.
class MainHintAlertMediator : public host::TableMediator<MainHintAlertMediator> {
public:
    static constexpr const char* NAME = "MainHintAlertMediator";
    static constexpr const char* kWarningCutShort = "战斗警告提示被迫中止";

    MainHintAlertMediator();
    ~MainHintAlertMediator() override;
    static host::InterestTable<MainHintAlertMediator> Interests();

    MainHintAlert* Panel() const { return panel.Get(); }
    bool HintPending() const;
    bool WarningPending() const;

    void OnSceneHint(std::int32_t sceneId);
    void OnBattleWarning(const MainHintAlert::BattleWarning& warning);
    void UpdateHintAlertMsg(const std::string& text, double seconds);
    void UpdateWarningAlertMsg(const MainHintAlert::BattleWarning& warning);

private:
    // Keeps the loaded screen and hides its banners the first time.
    MainHintAlert* Take(BaseUIView& view);
    host::Coroutine StartHide(bool warningBanner, double seconds);
    static host::Task HideAfter(host::Handle<MainHintAlert> panel, bool warningBanner, double seconds);
    static void Stop(host::Coroutine& running);

    host::Handle<MainHintAlert> panel;
    host::Coroutine corHint;
    host::Coroutine corWarning;
    std::shared_ptr<MainHintAlertMediator*> self_;
};
