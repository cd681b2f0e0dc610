#pragma once

#include <string>

#include "assets/AssetBundleLoadMode.h"

enum class ServerMode { Dev = 0, Production = 1 };
enum class Protocol { HTTP = 0, HTTPS = 1 };

// The build's asset-loading settings: load mode, server mode, protocol and the production host,
// port and path (the patcher overwrites those three in memory at every start). Built in: server
// load mode, production server, plain HTTP.
class AssetBundleManagerSettings {
public:
    static constexpr const char* m_DevServerPort = "7888";

    AssetBundleLoadMode m_LoadMode = AssetBundleLoadMode::Server;
    ServerMode m_ServerMode = ServerMode::Production;
    std::string m_ProductResourcesServerIpOrDomain;
    std::string m_ProductResourcesServerPort;
    std::string m_ProductResourcesRelativePath;
    Protocol m_Protocol = Protocol::HTTP;

    // The built-in settings object; never none here, the build always carries it.
    static AssetBundleManagerSettings* GetSettings();

    static AssetBundleLoadMode LoadMode() { return GetSettings()->m_LoadMode; }
    static ServerMode CurrentServerMode() { return GetSettings()->m_ServerMode; }
    static Protocol GetProtocol() { return GetSettings()->m_Protocol; }
    static const std::string& ProductResourcesServerIpOrDomain() {
        return GetSettings()->m_ProductResourcesServerIpOrDomain;
    }
    static void SetProductResourcesServerIpOrDomain(std::string value) {
        GetSettings()->m_ProductResourcesServerIpOrDomain = std::move(value);
    }
    static const std::string& ProductResourcesServerPort() {
        return GetSettings()->m_ProductResourcesServerPort;
    }
    static void SetProductResourcesServerPort(std::string value) {
        GetSettings()->m_ProductResourcesServerPort = std::move(value);
    }
    static const std::string& ProductionResourcesRelativePath() {
        return GetSettings()->m_ProductResourcesRelativePath;
    }
    static void SetProductionResourcesRelativePath(std::string value) {
        GetSettings()->m_ProductResourcesRelativePath = std::move(value);
    }

    static std::string GetProductionResourcesFullUrl();
    static std::string GetDevResourcesFullUrl();
    static std::string GetPlatformAssetBundlesUrl();
    static std::string GetPlatformVersionFileUrl();
    static std::string GetPlatformAssetBundleUrlByName(const std::string& fileName,
                                                       const std::string& directory);

    // The development host: the last IPv4 address of the device's interfaces, or "".
    static std::string DevHostAddress();

    // Back to the built-in values (tests).
    static void ResetForTests();
};
