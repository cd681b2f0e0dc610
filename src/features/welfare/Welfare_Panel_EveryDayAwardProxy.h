#pragma once

#include "core/facade/Placeholders.h"

// PLACEHOLDER: registers as a data model, as the real constructor does, and overrides the facade's
// data-initialisation hook, which only logs that daily sign-in awards are not built yet.
class Welfare_Panel_EveryDayAwardProxy : public PlaceholderModelProxy {
public:
    static constexpr const char* NAME = "Welfare_Panel_EveryDayAwardProxy";

    Welfare_Panel_EveryDayAwardProxy();

    void initData() override;
};
