#pragma once

#include <chrono>

#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

// A payload a desk sends to one connection once its time `at` has come.
struct DueSend {
    GameServer::PeerId peer = 0;
    Bytes payload;
    std::chrono::steady_clock::time_point at;
};

}  // namespace realm
