#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The guild bonfire party, so far only the way into the guild territory where it burns: a member
// of a guild at the bonfire's open level asks to enter (22106), and the server moves the hero.
class FactionBonfireProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "FactionBonfireProxy";
    // The bonfire activity, whose open level the entry asks for.
    static constexpr std::int32_t kBonfireActivity = 5130;

    FactionBonfireProxy();

    static FactionBonfireProxy* Current();

    // Without a guild, or below the bonfire's open level, a tip; else the entry request.
    void SendToOpenBonFire();

    void Reset() override {}
};
