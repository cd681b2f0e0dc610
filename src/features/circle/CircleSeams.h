#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/seam/Seam.h"

struct PersonalInfoVO;

// What the friend circle asks of the subsystems above it.
struct CircleSeams : SeamOwner<CircleSeams> {
    // Every personal card the server sends also refreshes the mentorship's entry of that role
    // (teacher, student or recommended partner).
    Seam<void(const PersonalInfoVO&)> updateTSInfo{this, "updateTSInfo", Provider::Sworn};
    // A voice signature's stored bytes as samples (four bytes a float); absent: none.
    Seam<std::vector<float>(std::span<const std::uint8_t> bytes)> voiceSamples{this, "voiceSamples",
                                                                               Provider::Map};
    // The server list's display name of a server; none when the list does not know it.
    Seam<std::optional<std::string>(std::int32_t serverId)> serverName{this, "serverName", Provider::Login};
};
