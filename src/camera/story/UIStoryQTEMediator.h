#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}
class UIStoryQTEView;
struct QtePo;

// Shows a quick-time event's buttons over the slowed cutscene and counts its limit down in real
// time; when every button is tapped, or played out after the limit, the cutscene resumes.
class UIStoryQTEMediator : public host::TableMediator<UIStoryQTEMediator> {
public:
    static constexpr const char* NAME = "UIStoryQTEMediator";
    static constexpr const char* kPath = "UI/Story/UIStoryQTEView";

    UIStoryQTEMediator();
    ~UIStoryQTEMediator() override;
    static host::InterestTable<UIStoryQTEMediator> Interests();

    void showView(std::int32_t id);
    void hideView();
    void Update();
    UIStoryQTEView* View() const { return view_.Get(); }

    std::int32_t m_QteID = 0;
    host::Handle<host::GameObject> m_clickEffect;
    bool m_isNeedTiming = false;
    float m_waitTime = 0;
    float m_NeedWaitTime = 0;
    float m_BtnEffectlastTime = 0;

private:
    void OnStart(std::int32_t id);
    void OnEnd();
    void Build(UIStoryQTEView& view, const QtePo& row);
    void OnClick(host::GameObject& button);
    // The button stops answering and shows nothing more; once its click effect has played it
    // leaves the list, the last one out ending the event, and `then` runs.
    void PlayOut(host::GameObject& button, std::function<void()> then);
    // Plays the buttons left out one after another.
    void Failure();
    // The click effect on the button, then `done`; without an effect name `done` at once.
    void PlayClickEffect(host::GameObject& button, std::function<void()> done);
    void AddButtonEffect(host::GameObject& button);

    host::Handle<UIStoryQTEView> view_;
    std::string buttonEffect_;
    std::string clickEffect_;
    std::shared_ptr<UIStoryQTEMediator*> self_;
};
