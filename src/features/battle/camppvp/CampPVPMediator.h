#pragma once

#include <cstdint>
#include <memory>

#include "features/battle/camppvp/CampPVPView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class CampPVPProxy;
class MainUIView;
class RoleInfoProxy;
class Timer;

// Opens the camp PvP corner in the HUD's top right while the player is in a camp PvP scene, shows
// the proxy's figures as they change and runs the 2-second bar.
class CampPVPMediator : public host::TableMediator<CampPVPMediator> {
public:
    static constexpr const char* NAME = "CampPVPMediator";
    static constexpr float SliderTime = 0.02f;
    static constexpr std::int32_t SliderCount = 100;

    CampPVPMediator();
    ~CampPVPMediator() override;
    static host::InterestTable<CampPVPMediator> Interests();

    void Open();
    void Close();
    void RefreshLevel();
    void RefreshKill();
    void RefreshDeath();
    void RefreshTowerNum(std::int32_t type);
    void StartSlider();
    void StopSlider();

    CampPVPView* view() const { return view_.Get(); }
    bool SliderRunning() const { return m_timer != nullptr; }

    CampPVPProxy* m_cpp = nullptr;
    RoleInfoProxy* m_rip = nullptr;
    float m_perSlider = 0.01f;
    std::shared_ptr<Timer> m_timer;
    host::Handle<MainUIView> m_mv;

private:
    CampPVPProxy* Model();

    host::Handle<CampPVPView> view_;
    std::shared_ptr<CampPVPMediator*> self_;
};
