// The location service's address as the settings make it: https, or plain http on this machine
// only when the settings allow it, and never without a key.

#include "features/sworn/mentorship/AddressTool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs a table of settings through AddressTool and compares the address built from each row; the
// settings are static, so they are set afresh for every row.
constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ42";

TEST(AddressToolTest, TheRequestAddressComesFromAUsableBaseAndTheKey) {
    struct Case {
        const char* base;
        bool allowHttp;
        const char* key;
        std::string url;
    };
    const std::string query = std::string("/location/ip?ak=") + kKey + "&coor=bd09ll";
    // An empty url means the row is refused. The refused http and ftp rows mostly have allowHttp
    // on, so the host or scheme must be the reason: a name that merely begins with the loopback
    // address fails, as does [::2]. A trailing slash on the base must not double the one in the
    // query.
    const Case cases[] = {
        {"https://api.example.com", false, kKey, "https://api.example.com" + query},
        {"https://api.example.com/", false, kKey, "https://api.example.com" + query},
        {"https://127.0.0.1:8443", false, kKey, "https://127.0.0.1:8443" + query},
        {"http://127.0.0.1:8080", true, kKey, "http://127.0.0.1:8080" + query},
        {"http://localhost:8080", true, kKey, "http://localhost:8080" + query},
        {"http://[::1]:8080", true, kKey, "http://[::1]:8080" + query},
        {"http://127.0.0.1:8080", false, kKey, ""},
        {"http://api.example.com", true, kKey, ""},
        {"http://127.0.0.1.example.com", true, kKey, ""},
        {"http://[::2]:8080", true, kKey, ""},
        {"https://", false, kKey, ""},
        {"ftp://api.example.com", true, kKey, ""},
        {"", false, kKey, ""},
        {"https://api.example.com", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // Reset comes before the assignments, or it would wipe them.
        AddressTool::ResetForTests();
        AddressTool::base = c.base;
        AddressTool::allowHttp = c.allowHttp;
        AddressTool::key = host::Secret(c.key);
        EXPECT_EQ(AddressTool::Instance().url, c.url);
        EXPECT_EQ(AddressTool::Instance().text, "");
    }
    AddressTool::ResetForTests();
    // The reset must also forget the last row's settings, since other tests in the process share
    // them.
    EXPECT_EQ(AddressTool::base, "");
    EXPECT_TRUE(AddressTool::key.empty());
    EXPECT_FALSE(AddressTool::allowHttp);
}

}  // namespace
