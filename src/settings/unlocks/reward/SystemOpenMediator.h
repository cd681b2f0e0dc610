#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "settings/unlocks/reward/SystemOpenView.h"

class SystemOpenProxy;

// The level-reward window: opened from the HUD's level-reward entry, it shows the reward due and
// takes it (17202); each answer of the server shows the next untaken one, or closes the window.
class SystemOpenMediator : public host::TableMediator<SystemOpenMediator> {
public:
    static constexpr const char* NAME = "SystemOpenMediator";
    static constexpr const char* kPath = "UI/SystemOpen/SystemOpenTemplate";
    // The guide's trigger of the opened window (LEVELAWARDPANELOPEN).
    static constexpr std::int32_t kWindowTrigger = 48;

    SystemOpenMediator();
    ~SystemOpenMediator() override;
    static host::InterestTable<SystemOpenMediator> Interests();

    SystemOpenView* View() const { return view.Get(); }
    void Take();
    void Close();

private:
    void OnOpen();
    void OnLoaded(SystemOpenView& loaded);
    void Fill();
    void OnUpdate();
    static void SendTake(std::int32_t id);

    host::Handle<SystemOpenView> view;
    SystemOpenProxy* systemOpenProxy = nullptr;
    std::shared_ptr<SystemOpenMediator*> self_;
};
