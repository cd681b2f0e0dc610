#pragma once

#include <cstdint>
#include <string>

// The server states: the client's (ServerInfoVO::nStatus) and the list's ("serverState"), and the
// mappings between them.
struct ServerStateType {
    static constexpr std::int32_t NORMAL = 0;
    static constexpr std::int32_t MAINTAIN = 1;
    static constexpr std::int32_t BUSY = 2;
    static constexpr std::int32_t HIDDEN = 3;

    static constexpr std::int32_t SERVER_DEFINE_DEFAULT = 0;
    static constexpr std::int32_t SERVER_DEFINE_OPENSERVER = 1;
    static constexpr std::int32_t SERVER_DEFINE_STOPSERVER = 2;
    static constexpr std::int32_t SERVER_DEFINE_FIRESTORM = 3;
    static constexpr std::int32_t SERVER_DEFINE_HIDE = 4;
    static constexpr std::int32_t SERVER_DEFINE_RECOMMEND = 5;

    // The client state of a list state; unknown states (the recommended one too) are NORMAL.
    static std::int32_t getClientType(std::int32_t serverType);
    // The display word of a client state; empty for any other value.
    static std::string GetServerStateDesc(std::int32_t serverState);
    // The client state of a channel-style pair.
    static std::int32_t getSDKClientType(std::int32_t recommend, std::int32_t status);
};
