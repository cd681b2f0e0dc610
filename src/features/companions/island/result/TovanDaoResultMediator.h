#pragma once

#include <cstdint>
#include <memory>

#include "features/companions/island/result/TovanDaoResultPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class NewTaskProxy;
class RoleInfoProxy;
class SkillProxy;
class TovanDaoProxy;

// Celebrates the chamber a won challenge unlocked, once the player is back in a scene: after the
// next scene load that finds no celebration open it plays the chamber's activation effect, slides
// it away, plays the title effect and shows the chamber's detail until OK.
class TovanDaoResultMediator : public host::TableMediator<TovanDaoResultMediator> {
public:
    static constexpr const char* NAME = "TovanDaoResultMediator";
    static constexpr float kOpenDelay = 0.6f;
    static constexpr float kEffectSeconds = 4.5f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kTitleAfterSlide = 1.3f;
    static constexpr float kDetailAfterTitle = 0.05f;
    static constexpr float kSlideToX = -200;

    TovanDaoResultMediator();
    ~TovanDaoResultMediator() override;
    static host::InterestTable<TovanDaoResultMediator> Interests();

    TovanDaoResultPanel* view() const { return view_.Get(); }
    std::int32_t clan = 0;
    // The chamber the effects celebrate, taken when they start; 0 before.
    std::int32_t Celebrated() const { return celebrated_; }
    // Between the scene load and the panel's arrival.
    bool Opening() const { return opening_; }

    void OnClickOK();

private:
    void OnOpen();
    void Open();
    void Shown(TovanDaoResultPanel& panel);
    void FillDetail();
    host::Task Effects(std::weak_ptr<TovanDaoResultMediator*> self);
    void StopEffects();

    SkillProxy* skills = nullptr;
    RoleInfoProxy* role = nullptr;
    TovanDaoProxy* chambers = nullptr;
    NewTaskProxy* tasks = nullptr;
    host::Handle<TovanDaoResultPanel> view_;
    bool opening_ = false;
    std::int32_t celebrated_ = 0;
    host::Coroutine effects_;
    std::shared_ptr<TovanDaoResultMediator*> self_;
};
