#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class LearnJumpflyView;

// Opens the jump-fly lesson; its confirm closes it and lets the HUD and the novice guide go on.
class LearnJumpflyMediator : public host::TableMediator<LearnJumpflyMediator> {
public:
    static constexpr const char* NAME = "LearnJumpflyMediator";

    LearnJumpflyMediator();
    ~LearnJumpflyMediator() override;
    static host::InterestTable<LearnJumpflyMediator> Interests();

    void OnOpen();
    void OnConfirm();
    LearnJumpflyView* Panel() const { return panel.Get(); }

    host::Handle<LearnJumpflyView> panel;

private:
    std::shared_ptr<LearnJumpflyMediator*> self_;
};
