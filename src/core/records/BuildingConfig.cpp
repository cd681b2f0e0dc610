#include "core/records/BuildingConfig.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "base/singleton/TestReset.h"
#include "core/http/QueryValue.h"
#include "host/net/NetAddress.h"

namespace {

// The answer for one host name, filled by the resolving thread.
struct Resolution {
    std::mutex lock;
    std::condition_variable answered;
    std::string host;
    std::optional<std::string> address;
};

std::shared_ptr<Resolution>& Current() {
    static std::shared_ptr<Resolution> current = std::make_shared<Resolution>();
    return current;
}

std::vector<std::jthread>& Resolvers() {
    static std::vector<std::jthread> resolvers;
    return resolvers;
}

std::mutex& ResolutionLock() {
    static std::mutex lock;
    return lock;
}

std::string Replace(std::string text, const std::string& token, const std::string& value) {
    const auto at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

}  // namespace

std::string BuildingConfig::ChooseAddress(const std::vector<host::NetAddress>& addresses) {
    std::optional<host::NetAddress> chosen = host::PreferIPv4(addresses);
    if (!chosen) return fallbackServerListHost;
    if (chosen->IsIPv6()) return "[" + chosen->AddressText() + "]";
    DebugUtil::log("ip:" + chosen->AddressText());
    return chosen->AddressText();
}

void BuildingConfig::setServerListURL(const std::string& host) {
    _serverListURL = host;
    StartResolution(host);
}

// The lookup starts as soon as the name is known, so that the first reader seldom has to wait.
void BuildingConfig::StartResolution(const std::string& host) {
    auto resolution = std::make_shared<Resolution>();
    resolution->host = host;
    const std::string fallback = fallbackServerListHost;
    {
        std::lock_guard lock(ResolutionLock());
        Current() = resolution;
    }
    Resolvers().emplace_back([resolution, host, fallback] {
        std::string error;
        const std::vector<host::NetAddress> addresses = host::ResolveHost(host, 0, error);
        std::string address;
        if (addresses.empty()) {
            DebugUtil::log("域名解析失败" + error);
            address = fallback;
        } else {
            address = ChooseAddress(addresses);
        }
        {
            std::lock_guard lock(resolution->lock);
            resolution->address = std::move(address);
        }
        resolution->answered.notify_all();
    });
}

const std::string& BuildingConfig::serverListHost() { return _serverListURL; }

bool BuildingConfig::serverListHostResolved() {
    std::shared_ptr<Resolution> resolution;
    {
        std::lock_guard lock(ResolutionLock());
        resolution = Current();
    }
    std::lock_guard lock(resolution->lock);
    return resolution->host == _serverListURL && resolution->address.has_value();
}

std::string BuildingConfig::serverListURL() {
    std::shared_ptr<Resolution> resolution;
    {
        std::lock_guard lock(ResolutionLock());
        resolution = Current();
    }
    // The shipped host has not been looked up yet when no version file named another.
    if (resolution->host != _serverListURL) {
        StartResolution(_serverListURL);
        std::lock_guard lock(ResolutionLock());
        resolution = Current();
    }
    // The raw name never goes out: the address is the resolver's answer, or the fallback host when
    // the lookup failed.
    std::unique_lock lock(resolution->lock);
    resolution->answered.wait(lock, [&] { return resolution->address.has_value(); });
    return *resolution->address + getPort();
}

std::string BuildingConfig::getPort() {
    if (serverListPorts.empty()) return {};
    const auto last = static_cast<std::int32_t>(serverListPorts.size()) - 1;
    const std::int32_t pick = RandomUtil::getRandomInt(0, last);
    return ":" + std::to_string(serverListPorts[static_cast<std::size_t>(pick)]);
}

std::string BuildingConfig::getServerListURL() {
    const std::string path = "/CommonServerQOV/serverList?clientChannel={0}&&clientVersion={1}";
    return serverListScheme + "://" + serverListURL() +
           Replace(Replace(path, "{0}", EncodeQueryValue(clientChannel)), "{1}",
                   EncodeQueryValue(clientVersion));
}

std::string BuildingConfig::getNoticeURL() {
    return serverListScheme + "://" + serverListURL() +
           "/CommonServerQOV/notice?channel=" + EncodeQueryValue(clientChannel);
}

std::string BuildingConfig::getIPAndPort() {
    const std::string port = fallbackWebPort           ? ":" + std::to_string(*fallbackWebPort)
                             : serverListPorts.empty() ? std::string()
                                                       : ":" + std::to_string(serverListPorts.front());
    return fallbackWebHost.value_or(fallbackServerListHost) + port;
}

// One reset for tests reaches these settings too.
[[maybe_unused]] const bool kBuildingConfigResetFiled = TestReset::File(&BuildingConfig::ResetForTests);

void BuildingConfig::ResetForTests() {
    Resolvers().clear();
    serverListScheme = "http";
    serverListPorts = {80, 81};
    fallbackServerListHost = "localhost";
    fallbackWebHost.reset();
    fallbackWebPort.reset();
    clientChannel = "qov";
    clientVersion = "1.0";
    serverVersion = "1.0";
    _serverListURL = fallbackServerListHost;
    std::lock_guard lock(ResolutionLock());
    Current() = std::make_shared<Resolution>();
}
