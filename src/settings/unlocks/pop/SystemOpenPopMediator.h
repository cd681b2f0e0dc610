#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "settings/unlocks/pop/SystemOpenPopView.h"

class GameCD;
struct WaitToShowSystem;

// The new-feature pop-up: shows each system the HUD queued while playing, one second each (a
// tenth of a second once the mask is clicked), then flies its HUD button into place.
class SystemOpenPopMediator : public host::TableMediator<SystemOpenPopMediator> {
public:
    static constexpr const char* NAME = "SystemOpenPopMediator";
    static constexpr const char* kPath = "UI/SystemOpen/SystemOpenTipTemplate";
    // The pop-up's overall close shares its cool-down key with the voice playback.
    static constexpr std::int32_t kCloseKey = 7;
    static constexpr float kEntrySeconds = 1;
    static constexpr float kClickedSeconds = 0.1f;

    SystemOpenPopMediator();
    ~SystemOpenPopMediator() override;
    static host::InterestTable<SystemOpenPopMediator> Interests();

    SystemOpenPopView* View() const { return view.Get(); }
    // The mask click of the view.
    void OnMaskClick();

private:
    void OnShow();
    void Open();
    void ArmClose(std::size_t waiting);
    void OnLoaded(SystemOpenPopView& loaded);
    void ShowFront();
    void Advance(GameCD& cd);
    void FlyIn(const WaitToShowSystem& entry);
    void OnCloseEnd(GameCD& cd);
    void Hide();

    host::Handle<SystemOpenPopView> view;
    std::shared_ptr<GameCD> animCD;
    std::shared_ptr<SystemOpenPopMediator*> self_;
};
