#pragma once

#include <any>

#include "core/bus/MsgHandler.h"
#include "core/facade/Placeholders.h"

// PLACEHOLDER of the main HUD's central mediator: it looks up its proxies and listens for the main
// screen's "MAIN_UI_COMPLETE" on the string-keyed bus, as the real constructor does; what it does
// on that message is not built yet.
class MainCenterMediator : public PlaceholderMediator {
public:
    static constexpr const char* NAME = "MainCenterMediator";

    MainCenterMediator();
    ~MainCenterMediator() override;

    void OnMainUiComplete(const std::any& sender, const MsgArgs* e);
};
