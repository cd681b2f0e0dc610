#pragma once

#include <cstdint>

// The kind of an envelope. Copper and bind-silver envelopes only arrive from the server; the
// client has no way to post them.
struct RedEnvelopeType {
    static constexpr std::int32_t NORMAL = 1;
    static constexpr std::int32_t LUCK = 2;
    static constexpr std::int32_t KEY = 3;
    static constexpr std::int32_t WELFARE = 4;
    static constexpr std::int32_t COPPER = 5;
    static constexpr std::int32_t BINDSILVER = 6;
};

// Who may grab an envelope.
struct RedEnvelopeSendType {
    static constexpr std::int32_t WORLD = 0;
    static constexpr std::int32_t GUILD = 1;
};

// An envelope's state for this player.
struct RedEnvelopeStateType {
    static constexpr std::int32_t UNTAKE = 0;
    static constexpr std::int32_t ALREADYTAKE = 1;
    static constexpr std::int32_t EMPTY = 2;
};
