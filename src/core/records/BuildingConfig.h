#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {
struct NetAddress;
}

// The build's configuration: the server-list and notice service's address, the client channel and
// versions, and the channel ids of the store channels.
//
// The service's scheme, host and ports are settings (the host is replaced by field 5 of
// "version.txt"), so that it can be served over HTTPS and, in tests, from unprivileged ports. The
// host name is resolved once, on a thread of its own, whenever it is set; until that answer is in,
// the name itself is used and the HTTP layer resolves it.
struct BuildingConfig {
    static inline std::string serverListScheme = "http";
    // One is picked at random for every address built.
    static inline std::vector<std::uint16_t> serverListPorts{80, 81};
    // The built-in host, used until "version.txt" names one and whenever resolution fails.
    static inline std::string fallbackServerListHost = "localhost";
    // The fallback web host and port of the second attempt (getIPAndPort); unset: the built-in
    // host and the first of the ports.
    static inline std::optional<std::string> fallbackWebHost;
    static inline std::optional<std::uint16_t> fallbackWebPort;

    static inline std::string clientChannel = "qov";
    static inline std::string clientVersion = "1.0";
    static inline std::string serverVersion = "1.0";

    static constexpr const char* SERVER_CLIENT_CHANNEL_QOV = "qov";
    // The maker's own Android and iOS channels are settings.
    static inline std::string SERVER_CLIENT_CHANNEL_QOVGAME = "qov_android";
    static inline std::string SERVER_CLIENT_CHANNEL_IOSGAME = "qov_ios";
    static constexpr const char* SERVER_CLIENT_CHANNEL_QDCS = "qdcs";
    static constexpr const char* SERVER_CLIENT_CHANNEL_ZFCS = "zfcs";
    static constexpr const char* SERVER_CLIENT_CHANNEL_QDTY = "qdty";
    static constexpr const char* SERVER_CLIENT_CHANNEL_YYCS = "yycs";
    static constexpr const char* SERVER_CLIENT_CHANNEL_QDCSZF = "qdcszf";
    static constexpr const char* SERVER_CLIENT_CHANNEL_YSDKGAME = "ysdk_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_HWGAME = "huawei_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_UCGAME = "aligames_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_360GAME = "game360_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_BDGAME = "bDGame_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_MIGAME = "miGame_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_VIVOGAME = "vivo_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_OPPOGAME = "oppo_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_MZGAME = "meiZu_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_4399GAME = "game4399_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_LXGAME = "lenovo_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_JLGAME = "amigo_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_COOLGAME = "openapi_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_QUICK1 = "quick_1st_android";
    static constexpr const char* SERVER_CLIENT_CHANNEL_QUICK2 = "quick_2nd_android";

    // The service's address with a port: the resolved address (the fallback host when the lookup
    // failed), waiting for the lookup when it has not answered yet.
    static std::string serverListURL();
    // Sets the host name and starts its resolution.
    static void setServerListURL(const std::string& host);
    static const std::string& serverListHost();
    // True once the resolution of the current host has answered.
    static bool serverListHostResolved();

    // ":" and one of the ports, picked at random on every call; empty without ports.
    static std::string getPort();
    static std::string getServerListURL();
    static std::string getNoticeURL();
    // The fallback host with the first port, without resolution: the second attempt's address.
    static std::string getIPAndPort();

    // The address of a resolution's answer: the first IPv4 address, else the first IPv6 address in
    // brackets, else the fallback host.
    static std::string ChooseAddress(const std::vector<host::NetAddress>& addresses);

    // Back to the shipped settings, waiting for a resolution in progress (tests).
    static void ResetForTests();

private:
    static void StartResolution(const std::string& host);

    static inline std::string _serverListURL = fallbackServerListHost;
};
