#pragma once

#include <cstdint>
#include <memory>

#include "features/battle/compete/CompeteStartView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class CompeteProxy;

// The duel's start window: opened by the count-down, closed by the end, the result or a scene
// change; its give-up button follows the HUD's slide.
class CompeteStartMediator : public host::TableMediator<CompeteStartMediator> {
public:
    static constexpr const char* NAME = "CompeteStartMediator";

    CompeteStartMediator();
    ~CompeteStartMediator() override;
    static host::InterestTable<CompeteStartMediator> Interests();

    void Open(std::int32_t seconds);
    void Close();
    void playBtnAnim(bool show);
    CompeteStartView* view() const { return view_.Get(); }

    CompeteProxy* competeProxy = nullptr;

private:
    host::Handle<CompeteStartView> view_;
    std::shared_ptr<CompeteStartMediator*> self_;
};
