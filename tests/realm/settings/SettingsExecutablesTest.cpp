// The stored settings as the executables show them: the client's --dump-settings at the end of a
// run, and the realm's gift-code result option.

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <string>

#include "realm/Process.h"
#include "support/Executables.h"
#include "support/TextSearch.h"

namespace settings_executables_test {
namespace {

using namespace std::chrono_literals;

// The limit for each wait on a process, not a pause: a wait ends as soon as its condition holds.
constexpr auto kPatience = 60s;

// The realm is started without a port, so the test learns it from the "listening on" line and can
// connect only after that line has appeared.
TEST(SettingsExecutables, DumpSettingsPrintsEveryStoredKeyAfterAFirstStart) {
    test::Process realm(test::kBin + "realm", {});
    ASSERT_TRUE(realm.Started());
    std::smatch found;
    // The match keeps iterators into the text it searched, not a copy, so that text has to stay
    // unchanged until the port is copied into the client's arguments.
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string& out, const std::string&) { return std::regex_search(out, found, listening); },
        kPatience))
        << realm.out << realm.err;
    // --connect opens no data folder: the store is a fresh one in memory, so a first start's.
    test::Process client(test::kBin + "client", {"--connect", "127.0.0.1:" + std::string(found[1]),
                                                 "--run-seconds", "1", "--dump-settings"});
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(kPatience), 0) << client.err;
    // Each expected text begins with a line break, so a key matches only at the start of a line.
    // The first one also fixes the order of six neighbouring keys; "absent" stands for a key
    // without a stored value.
    for (const char* line :
         {"\nsetting Setting_blBGM 1\nsetting Setting_iQuality 1\nsetting Setting_blViewSight 0\n"
          "setting Setting_iPeopleNum 9\nsetting Setting_iVolume 50\n"
          "setting Setting_iEffectSound 75\n",
          "\nsetting Setting_bPVPMode 0\n", "\nsetting Setting_bSchooleQuick 1\n",
          "\nsetting Setting_AutoPrepare0 absent\n", "\nsetting Setting_AutoPrepare6 absent\n"})
        EXPECT_TRUE(test::Has(client.out, line)) << line << "\n" << client.out;
    realm.Signal(SIGTERM);
    EXPECT_EQ(realm.Wait(kPatience), 0);
}

TEST(SettingsExecutables, TheRealmTakesAWholeGiftCodeResultOnly) {
    // A word, an empty value, a fraction and a number beyond 32 bits. None may be cut down to a
    // usable number, such as 1.5 to 1.
    for (const char* value : {"soon", "", "1.5", "99999999999"}) {
        test::Process realm(test::kBin + "realm", {"--coupon-result", value});
        ASSERT_TRUE(realm.Started());
        // No signal is sent here: the realm has to leave by itself with code 2 instead of starting
        // to serve.
        EXPECT_EQ(realm.Wait(kPatience), 2) << value;
        EXPECT_TRUE(test::Has(realm.err, "realm: --coupon-result needs a whole number")) << realm.err;
    }
    test::Process help(test::kBin + "realm", {"--help"});
    ASSERT_TRUE(help.Started());
    EXPECT_EQ(help.Wait(kPatience), 0);
    EXPECT_TRUE(test::Has(help.err, "  --coupon-result N ")) << help.err;
}

}  // namespace
}  // namespace settings_executables_test
