#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "features/battle/compete/CompeteState.h"
#include "host/mvc/Proxy.h"

class ByteArray;
class CommandManager;

// The ring duel as the settings see it so far: the acceptance state asked of the server, and the
// server's answer, which the device keeps. The duels themselves are not built.
class CompeteProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CompeteProxy";

    CompeteProxy();
    static CompeteProxy* Current();
    void Reset() override {}

    // 19651 with the state.
    static void requestCompeteSetState(CompeteState state);
    // The server's answer: the stored acceptance becomes state == ON.
    static void responseCompeteSetState(std::int32_t state);
    // ON while the stored acceptance is on, else OFF.
    static CompeteState getCompeteState();

    static void RegisterDecoders(CommandManager& table);
    static void OnCompeteSetState(ByteArray& msg);
};
