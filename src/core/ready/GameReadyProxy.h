#pragma once

#include <cstdint>
#include <functional>

#include "core/net/RequestValue.h"
#include "host/mvc/Proxy.h"

// Once the main screen is up after a login, asks the server for the state several features show
// at once. It keeps no state; each answer goes to its feature's decoder.
class GameReadyProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "GameReadyProxy";
    using Sender = std::function<void(std::int32_t id, const RequestList& values)>;

    // Sends through the network manager.
    GameReadyProxy();
    explicit GameReadyProxy(Sender sender);

    // Each time the main screen finishes loading: new-server events, VIP, boss loot auction,
    // world-boss open state, companion island, and the server level last. The VIP request goes
    // through the VIP model when GameReadySeams has it.
    void OnGameReady();

private:
    Sender send_;
};
