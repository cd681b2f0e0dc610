#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/marriage/ceremony/MarryingView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class Timer;
class MarryingProxy;

// The ceremony screen: opens when the player enters a wedding, counts the wedding time and the
// next red-packet wave down once a second, drops the red packets of each wave, throws candy or
// sets off fireworks, and closes at the wedding's end or on a scene change. The hero's dance state
// goes to the server whether or not a wedding runs.
class MarryingMediator : public host::TableMediator<MarryingMediator> {
public:
    static constexpr const char* NAME = "MarryingMediator";
    static constexpr const char* kMarryAtlas = "SpriteSheet/marry_ui";

    MarryingMediator();
    ~MarryingMediator() override;
    static host::InterestTable<MarryingMediator> Interests();

    MarryingView* M_MarryingView() const { return view_.Get(); }
    bool m_isClickPhoto = false;

    // Seconds as MM:SS; the minutes take more digits past 99.
    static std::string FormatTime(std::int32_t t);

    // m_btn1: candy for identity 1, fireworks for identity 2.
    void OnClickGift();

private:
    void OnStart();
    void OnRefreshTime();
    void OnCreateHongbao();
    void OnRefreshCandy();
    void OnClose();
    void OnDancing(const bool& isDancing);
    void OnOpenPhoto();
    void OnClosePhoto();

    MarryingProxy* Model();
    void Bind(MarryingView& view);
    void Fill();
    void CreateHeads();
    host::Handle<host::GameObject> CreateHead(host::GameObject* node, std::int32_t clan, std::int32_t gender,
                                              std::int32_t level, std::int64_t roleId);
    void StartWeddingTimer();
    void StartNextTimer();
    void RefreshCandy();
    void StopTimers();

    host::Handle<MarryingView> view_;
    std::shared_ptr<Timer> m_weddingTimer;
    std::shared_ptr<Timer> m_nextTimer;
    std::shared_ptr<MarryingMediator*> self_;
};
