#pragma once

#include "core/seam/Seam.h"

// What the game-ready step asks of the models built above it.
struct GameReadySeams : SeamOwner<GameReadySeams> {
    // The new-server events model's own request for every event (17500, kind 0); while it is
    // empty the request goes out without the model.
    Seam<void()> requestAllActivity{this, "requestAllActivity", Provider::Recharge};
    // The VIP model's own request for its information (it builds its level list as it asks);
    // while it is empty the request goes out without the model.
    Seam<void()> requestVipInfo{this, "requestVipInfo", Provider::Role};
    // The lords model's own year-beast query (19456); while it is empty the request goes out
    // without the model.
    Seam<void()> requestWorldBossNianOpenState{this, "requestWorldBossNianOpenState", Provider::Activity};
    // The island chambers model's own unlock-state request (19530, the same bytes); while it is
    // empty the request goes out without the model.
    Seam<void()> requestUnLockInfo{this, "requestUnLockInfo", Provider::CompanionIsland};
};
