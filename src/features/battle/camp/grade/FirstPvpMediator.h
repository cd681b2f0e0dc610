#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/battle/camp/grade/FirstPvpBarPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Shows the first-PvP guide once per role on this device; the stored key is written before the
// bar loads, so the guide counts as shown even when it never finishes loading.
class FirstPvpMediator : public host::TableMediator<FirstPvpMediator> {
public:
    // The class's own name; it registers under the framework's default mediator name.
    static constexpr const char* kClassName = "FirstPvpMediator";
    static constexpr const char* NAME = host::Mediator::kDefaultName;
    static constexpr const char* kKey = "FirstPVP";

    FirstPvpMediator();
    ~FirstPvpMediator() override;
    static host::InterestTable<FirstPvpMediator> Interests();

    void Open();
    static std::string Key(std::int64_t roleId) { return kKey + std::to_string(roleId); }
    FirstPvpBarPanel* view() const { return panel.Get(); }

private:
    host::Handle<FirstPvpBarPanel> panel;
    std::shared_ptr<FirstPvpMediator*> self_;
};
