/*
 * Builds the addresses that bundles and the version file are fetched from, out of one settings
 * object shared by the whole process. The server mode picks the base address, production or
 * development, and the file addresses are appended to that base. Nothing is cached, so a changed
 * host, port or path shows in the next address asked for.
 */
#include "assets/AssetBundleManagerSettings.h"

#include "host/http/HttpClient.h"

AssetBundleManagerSettings* AssetBundleManagerSettings::GetSettings() {
    static auto* settings = new AssetBundleManagerSettings;  // kept for the process, like the asset
    return settings;
}

// Assigns into the existing object, so pointers from GetSettings stay valid and read the built-in
// values afterwards.
void AssetBundleManagerSettings::ResetForTests() { *GetSettings() = AssetBundleManagerSettings{}; }

std::string AssetBundleManagerSettings::GetProductionResourcesFullUrl() {
    const AssetBundleManagerSettings& s = *GetSettings();
    std::string url;
    if (s.m_Protocol == Protocol::HTTP) url += "http://";
    if (s.m_Protocol == Protocol::HTTPS) url += "https://";
    if (!s.m_ProductResourcesServerIpOrDomain.empty()) url += s.m_ProductResourcesServerIpOrDomain;
    if (!s.m_ProductResourcesServerPort.empty()) url += ":" + s.m_ProductResourcesServerPort;
    if (!s.m_ProductResourcesRelativePath.empty()) url += "/" + s.m_ProductResourcesRelativePath;
    return url;
}

std::string AssetBundleManagerSettings::DevHostAddress() {
    const std::vector<std::string> addresses = host::LocalIpv4Addresses();
    return addresses.empty() ? std::string() : addresses.back();
}

std::string AssetBundleManagerSettings::GetDevResourcesFullUrl() {
    return "http://" + DevHostAddress() + ":" + m_DevServerPort;
}

std::string AssetBundleManagerSettings::GetPlatformAssetBundlesUrl() {
    switch (CurrentServerMode()) {
        case ServerMode::Production:
            return GetProductionResourcesFullUrl();
        case ServerMode::Dev:
            return GetDevResourcesFullUrl();
    }
    return {};
}

std::string AssetBundleManagerSettings::GetPlatformVersionFileUrl() {
    const std::string base = GetPlatformAssetBundlesUrl();
    return base.empty() ? base : base + "/index.txt";
}

std::string AssetBundleManagerSettings::GetPlatformAssetBundleUrlByName(const std::string& fileName,
                                                                        const std::string& directory) {
    const std::string base = GetPlatformAssetBundlesUrl();
    // An empty base stays empty instead of becoming a bare "/directory/file" path.
    return base.empty() ? base : base + "/" + directory + "/" + fileName;
}
