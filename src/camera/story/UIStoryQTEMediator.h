#pragma once

#include <cstdint>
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
    // The button stops answering, shows nothing more and leaves the list; the last one out ends
    // the event.
    void PlayOut(host::GameObject& button);
    void Failure();

    host::Handle<UIStoryQTEView> view_;
};
