// The location service's settings: its base and its key, which a refusal never repeats and which
// reaches the lookup only as a secret.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientSettings.h"
#include "features/sworn/mentorship/AddressTool.h"
#include "host/log/Secret.h"

namespace {

// Ten digits, ten small letters, ten capitals and 42 make exactly 32 characters.
constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ42";

TEST(LocationSettingsTest, AKeyIsThirtyTwoLettersAndDigitsAndARefusalDoesNotRepeatIt) {
    // The refused keys have 31 and 33 characters, then 32 with a bad one at the end, and last none
    // at all. The one with &coor=wgs84l also has 32, but would add a parameter of its own to the
    // lookup's query, where the key stands right after ak=.
    const std::pair<std::string, bool> keys[] = {
        {kKey, true},
        {"0123456789abcdefghijABCDEFGHIJ4", false},
        {"0123456789abcdefghijABCDEFGHIJ423", false},
        {"0123456789abcdefghijABCDEFGHIJ4&", false},
        {"0123456789abcdefghij&coor=wgs84l", false},
        {"", false},
    };
    for (const auto& [key, good] : keys) {
        SCOPED_TRACE(key);
        std::string error;
        EXPECT_EQ(CheckClientSetting({"location.key", key}, error), good);
        if (good) continue;
        EXPECT_EQ(error, "the setting location.key needs 32 letters and digits");
    }
    std::string error;
    EXPECT_FALSE(CheckClientSetting({"location.base", "ftp://x"}, error));
    EXPECT_NE(error.find("'ftp://x'"), std::string::npos) << error;
    EXPECT_TRUE(CheckClientSetting({"location.base", "https://api.example.com"}, error));
}

TEST(LocationSettingsTest, TheSettingsMakeTheLookupsAddressAndAllowHttpReachesIt) {
    AddressTool::ResetForTests();
    ApplyClientSettings({{"location.base", "http://127.0.0.1:9000"}, {"location.key", kKey}});
    EXPECT_EQ(host::Secret::Masked(), "******");
    EXPECT_EQ(AddressTool::key.Reveal(), kKey);
    EXPECT_EQ(AddressTool::Instance().url, "") << "plain http needs auth.allowHttp";
    // Drops the instance but not the base and key applied above: the address expected below is
    // built from them, though only auth.allowHttp is applied again.
    AddressTool::Singleton<AddressTool>::ResetForTests();
    ApplyClientSettings({{"auth.allowHttp", "true"}});
    EXPECT_EQ(AddressTool::Instance().url,
              std::string("http://127.0.0.1:9000/location/ip?ak=") + kKey + "&coor=bd09ll");
    // Settings outlive the instance, so plain http is turned off again for whatever runs next.
    ApplyClientSettings({{"auth.allowHttp", "false"}});
    AddressTool::ResetForTests();
}

}  // namespace
