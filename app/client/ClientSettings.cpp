/*
 * Turns name and value pairs into assignments to the static fields and settings objects of the
 * classes that use them. One table holds, for each setting name, the wording of what it accepts, a
 * check and an apply function. CheckClientSetting looks a pair up and tests it without changing
 * any setting; ApplyClientSettings then writes the values and tests nothing itself. A pair must
 * therefore pass the check before it is applied, because several apply functions parse the text
 * again and use the result unconditionally.
 */
#include "ClientSettings.h"
#include "QuotedValue.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "assets/AssetBundleManagerSettings.h"
#include "core/records/BuildingConfig.h"
#include "features/chat/voice/VoiceMgr.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleProxy.h"
#include "features/sworn/mentorship/AddressTool.h"
#include "host/capture/Pictures.h"
#include "host/http/HttpClient.h"
#include "login/flow/ULVTempUserSystem.h"
#include "login/roles/EnterGameMediator.h"
#include "login/servers/GameServerProxy.h"

namespace {

// The whole text must be digits: from_chars takes no leading space or sign for an unsigned value
// and stops at the first other character, so "80a" leaves ptr short of end. "70000" parses but is
// over the range, and a number too large for unsigned comes back as an error in ec. Leading zeros
// pass: "0080" is 80.
std::optional<std::uint16_t> Port(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value == 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// One bad piece refuses the whole list. "80,8080" is cut at index 2 into "80" and "8080"; "80,"
// and "80,,81" fail because an empty piece is no port. A returned list thus holds at least one
// port, in the order written, with duplicates kept.
std::optional<std::vector<std::uint16_t>> Ports(const std::string& text) {
    std::vector<std::uint16_t> ports;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        // For the last piece comma is npos, and the oversized count makes substr run to the end of
        // the text.
        const std::optional<std::uint16_t> port = Port(text.substr(at, comma - at));
        if (!port) return std::nullopt;
        ports.push_back(*port);
        if (comma == std::string::npos) return ports;
        // After a trailing comma this equals text.size(), where substr still gives an empty string
        // instead of throwing.
        at = comma + 1;
    }
}

// The match is exact and case-sensitive: "True" or "yes" gives no value, which is distinct from a
// value of false.
std::optional<bool> Flag(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// A host name or address: no scheme, path, port or space, and nothing that would end a header or a
// quoted field the host is written into (quotes, line breaks, other control bytes).
bool Host(const std::string& text) {
    if (text.empty() || text.find_first_of("/ :\t@?#\"'\\") != std::string::npos) return false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, compare
    // below 0x20 and be refused as control bytes.
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// A host name or address, optionally followed by ":" and a port.
bool HostAndPort(const std::string& text) {
    // The split is at the first colon, so "h:80:1" fails on the port "80:1", "h:" on an empty port
    // and ":80" on an empty host.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return Host(text);
    return Host(text.substr(0, colon)) && Port(text.substr(colon + 1)).has_value();
}

std::optional<AssetBundleLoadMode> LoadMode(const std::string& text) {
    // The simulation mode reads assets from an editor's project, which no device has.
    if (text == "streamingAssets") return AssetBundleLoadMode::StreamingAssets;
    if (text == "server") return AssetBundleLoadMode::Server;
    return std::nullopt;
}

// The location service's key: it travels in a query, so nothing else may be in it.
bool LocationKey(const std::string& text) {
    // Explicit ASCII ranges keep the result independent of the locale, unlike isalnum.
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// Settings whose value is a secret: a refusal does not repeat it.
bool SecretSetting(const std::string& name) { return name == "location.key"; }

// Check and apply belong together: whatever check accepts, apply must be able to convert, since it
// has no way to report a failure.
struct Row {
    const char* what;  // what a value must be
    std::function<bool(const std::string&)> check;
    std::function<void(const std::string&)> apply;
};

// Built on the first call and shared by later ones, so iterators from separate calls can be
// compared. The map keeps the names sorted.
const std::map<std::string, Row>& Table() {
    static const std::map<std::string, Row> table {
        {"serverList.scheme",
         {"http or https", [](const std::string& v) { return v == "http" || v == "https"; },
          [](const std::string& v) { BuildingConfig::serverListScheme = v; }}},
            {"serverList.ports",
             {"ports from 1 to 65535, comma-separated",
              [](const std::string& v) { return Ports(v).has_value(); },
              [](const std::string& v) { BuildingConfig::serverListPorts = *Ports(v); }}},
            {"serverList.defaultHost",
             {"a host name or address", Host,
              [](const std::string& v) { BuildingConfig::fallbackServerListHost = v; }}},
            {"serverList.fallbackHost",
             {"a host name or address", Host,
              [](const std::string& v) { BuildingConfig::fallbackWebHost = v; }}},
            {"serverList.fallbackPort",
             {"a port from 1 to 65535", [](const std::string& v) { return Port(v).has_value(); },
              [](const std::string& v) { BuildingConfig::fallbackWebPort = *Port(v); }}},
            {"testAccount.host",
             {"a host name or address", Host, [](const std::string& v) { ULVTempUserSystem::host = v; }}},
            {"testAccount.port",
             {"a port from 1 to 65535", [](const std::string& v) { return Port(v).has_value(); },
              [](const std::string& v) { ULVTempUserSystem::port = *Port(v); }}},
            {"http.caFile",
             {"a file name", [](const std::string& v) { return !v.empty(); },
              [](const std::string& v) { host::HttpClient::SetDefaultCaFile(v); }}},
            {"photo.folder",
             {"a folder", [](const std::string& v) { return !v.empty(); },
              [](const std::string& v) { host::Pictures::SetFolder(std::filesystem::absolute(v)); }}},
            {"assets.loadMode",
             {"streamingAssets or server", [](const std::string& v) { return LoadMode(v).has_value(); },
              [](const std::string& v) {
                  AssetBundleManagerSettings::GetSettings()->m_LoadMode = *LoadMode(v);
              }}},
            {"assets.host",
             {"a host name or address, with or without a port", HostAndPort,
              [](const std::string& v) {
                  AssetBundleManagerSettings::SetProductResourcesServerIpOrDomain(v);
              }}},
            {"assets.scheme",
             {"http or https", [](const std::string& v) { return v == "http" || v == "https"; },
              [](const std::string& v) {
                  // The check lets only the two schemes through, so anything but "https" here is
                  // "http".
                  AssetBundleManagerSettings::GetSettings()->m_Protocol =
                      v == "https" ? Protocol::HTTPS : Protocol::HTTP;
              }}},
            {"auth.allowHttp",
             {"true or false", [](const std::string& v) { return Flag(v).has_value(); },
              [](const std::string& v) {
                  // One setting drives four separate flags; they are written together so that
                  // login, voice, circle and address requests follow the same rule.
                  EnterGameMediator::allowHttpAuth = *Flag(v);
                  VoiceMgr::allowHttp = *Flag(v);
                  CircleProxy::allowHttp = *Flag(v);
                  AddressTool::allowHttp = *Flag(v);
              }}},
            {"objectStore.base",
             {"an https address (http on this machine with auth.allowHttp)",
              [](const std::string& v) { return v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0; },
              [](const std::string& v) { AliCloudOSS::base = v; }}},
            {"location.base",
             {"an https address (http on this machine with auth.allowHttp)",
              [](const std::string& v) { return v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0; },
              [](const std::string& v) { AddressTool::base = v; }}},
            {"location.key",
             {"32 letters and digits", LocationKey,
              [](const std::string& v) { AddressTool::key = host::Secret(v); }}},
#if CLIENT_DEV_TOOLS
            {"superLoginEnabled",
             {"true or false", [](const std::string& v) { return Flag(v).has_value(); },
              [](const std::string& v) { GameServerProxy::superLoginEnabled = *Flag(v); }}},
#endif
    };
    return table;
}

}  // namespace

// On failure error holds a full sentence built from the row's wording, as in "the setting
// testAccount.port needs a port from 1 to 65535, not" and the quoted value. On success error is
// left as it was.
bool CheckClientSetting(const ClientSetting& setting, std::string& error) {
    const auto row = Table().find(setting.first);
    if (row == Table().end()) {
#if !CLIENT_DEV_TOOLS
        // Without the developer tools the table has no such row, so this case gives the real
        // reason before the name is reported as unknown.
        if (setting.first == "superLoginEnabled") {
            error = "the setting superLoginEnabled needs a build configured with CLIENT_DEV_TOOLS=ON";
            return false;
        }
#endif
        error = "unknown setting " + QuotedValue(setting.first);
        return false;
    }
    if (!row->second.check(setting.second)) {
        error = "the setting " + setting.first + " needs " + row->second.what;
        if (!SecretSetting(setting.first)) error += ", not " + QuotedValue(setting.second);
        return false;
    }
    return true;
}

// Settings are applied in the given order, so the later of two entries with one name wins. An
// unknown name makes at() throw, with the entries before it already applied.
void ApplyClientSettings(const std::vector<ClientSetting>& settings) {
    for (const ClientSetting& setting : settings) Table().at(setting.first).apply(setting.second);
}

// The names come out in the map's sorted order, and superLoginEnabled is among them only in builds
// with the developer tools.
std::vector<std::string> ClientSettingNames() {
    std::vector<std::string> names;
    for (const auto& [name, row] : Table()) names.push_back(name);
    return names;
}
