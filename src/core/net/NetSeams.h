#pragma once

#include <string>

#include "core/seam/Seam.h"

// What the network manager asks of the screens above it.
struct NetSeams : SeamOwner<NetSeams> {
    // Tells the player that a request left unsent (a typed text too long for its message) went
    // nowhere; absent: the log line is all there is.
    Seam<void(const std::string& text)> showRefusal{this, "showRefusal", Provider::Ui};
};
