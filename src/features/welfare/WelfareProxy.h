#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

class RoleInfoProxy;

// The welfare window's model. Built so far: the flag of the questionnaire tab, which role selection
// clears when the player enters the game.
class WelfareProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "WelfareProxy";

    WelfareProxy();

    // The proxy of the current facade, or nullptr.
    static WelfareProxy* Current();

    // 1 while a questionnaire waits: its tab is shown with its red point.
    int IsHaveWelfare = 0;

    // The questionnaire flag outlives a logout; nothing built here is per login.
    void Reset() override {}

private:
    RoleInfoProxy* roleInfoProxy = nullptr;
};
