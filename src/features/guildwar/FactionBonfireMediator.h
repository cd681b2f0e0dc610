#pragma once

#include "host/mvc/InterestTable.h"

// The guild bonfire's screens, so far only the request to enter the guild territory that the
// guild window's "back to the guild" button and the challenge-failure advice post.
class FactionBonfireMediator : public host::TableMediator<FactionBonfireMediator> {
public:
    static constexpr const char* NAME = "FactionBonfireMediator";
    // The facade registers it under its proxy's name.
    static constexpr const char* kRegisteredName = "FactionBonfireProxy";

    FactionBonfireMediator();
    static host::InterestTable<FactionBonfireMediator> Interests();

private:
    void OnStart();
};
