/*
 * Checks the addresses that AssetBundleManagerSettings puts together from protocol, host, port and
 * path, in the built-in state, in production and in development mode. The settings are static and
 * shared by the tests of the process, so a test calls ResetForTests before it changes them. After
 * that it sets fields or calls setters, then compares the composed text.
 */
#include "assets/AssetBundleManagerSettings.h"

#include <gtest/gtest.h>

#include "host/http/HttpClient.h"

namespace {

TEST(AssetBundleManagerSettingsTest, BuiltInServerProductionHttp) {
    AssetBundleManagerSettings::ResetForTests();
    EXPECT_EQ(AssetBundleManagerSettings::LoadMode(), AssetBundleLoadMode::Server);
    EXPECT_EQ(AssetBundleManagerSettings::CurrentServerMode(), ServerMode::Production);
    EXPECT_EQ(AssetBundleManagerSettings::GetProtocol(), Protocol::HTTP);
    EXPECT_EQ(AssetBundleManagerSettings::GetPlatformAssetBundlesUrl(), "http://")
        << "no host, port or path yet";
}

TEST(AssetBundleManagerSettingsTest, ProductionUrls) {
    struct Case {
        Protocol protocol;
        const char *host, *port, *path, *base;
    };
    const Case cases[] = {
        {Protocol::HTTPS, "res.example", "8080", "android/1_0_6", "https://res.example:8080/android/1_0_6"},
        {Protocol::HTTP, "127.0.0.1:5000", "", "android1_0_6", "http://127.0.0.1:5000/android1_0_6"},
        {Protocol::HTTP, "h", "", "", "http://h"},
    };
    for (const Case& c : cases) {
        AssetBundleManagerSettings::ResetForTests();
        AssetBundleManagerSettings::GetSettings()->m_Protocol = c.protocol;
        AssetBundleManagerSettings::SetProductResourcesServerIpOrDomain(c.host);
        AssetBundleManagerSettings::SetProductResourcesServerPort(c.port);
        AssetBundleManagerSettings::SetProductionResourcesRelativePath(c.path);
        EXPECT_EQ(AssetBundleManagerSettings::GetPlatformAssetBundlesUrl(), c.base);
        EXPECT_EQ(AssetBundleManagerSettings::GetPlatformVersionFileUrl(),
                  std::string(c.base) + "/index.txt");
        // The bundle name is passed first and its folder second, but the folder comes first in the
        // address.
        EXPECT_EQ(AssetBundleManagerSettings::GetPlatformAssetBundleUrlByName("a.bundle", "ui"),
                  std::string(c.base) + "/ui/a.bundle");
    }
}

TEST(AssetBundleManagerSettingsTest, DevelopmentUsesTheLastIpv4AddressAndPort7888) {
    AssetBundleManagerSettings::ResetForTests();
    AssetBundleManagerSettings::GetSettings()->m_ServerMode = ServerMode::Dev;
    const auto addresses = host::LocalIpv4Addresses();
    // Calling back() on an empty vector is undefined, so the test stops here if no address is
    // found.
    ASSERT_FALSE(addresses.empty()) << "the loopback interface at least";
    EXPECT_EQ(AssetBundleManagerSettings::GetPlatformAssetBundlesUrl(),
              "http://" + addresses.back() + ":7888");
}

}  // namespace
