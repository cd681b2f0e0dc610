#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

struct PersonalInfoVO;

// What the friend circle asks of the subsystems above it.
struct CircleSeams : SeamOwner<CircleSeams> {
    // Every personal card the server sends also refreshes the mentorship's entry of that role
    // (teacher, student or recommended partner).
    Seam<void(const PersonalInfoVO&)> updateTSInfo{this, "updateTSInfo", Provider::Sworn};
    // The server list's display name of a server; none when the list does not know it.
    Seam<std::optional<std::string>(std::int32_t serverId)> serverName{this, "serverName", Provider::Login};
};
