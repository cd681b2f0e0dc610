// The feature unlocks as the executables show them: the realm's options of systems opened later
// and closed, and the client's --dump-unlocks at the end of a run.

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <string>

#include "realm/Process.h"
#include "support/Executables.h"
#include "support/TextSearch.h"

namespace unlocks_executables_test {
namespace {

using namespace std::chrono_literals;

// Bounds each wait in these tests, so a process that hangs fails the test instead of blocking the
// run.
constexpr auto kPatience = 60s;

TEST(UnlocksExecutables, TheRealmRefusesBrokenUnlockOptions) {
    // One option with one broken value, and the start of the complaint expected for it; what
    // follows on that line is left open.
    struct Case {
        const char* option;
        const char* value;
        const char* error;
    };
    // The pairs lack the seconds, have negative seconds or an id that is no number. The lists have
    // an empty item between two commas or a negative id; one bad item refuses the whole list,
    // though 5209 and 5216 are well formed.
    const Case cases[] = {
        {"--open-later", "5223", "realm: --open-later needs ID:SECONDS"},
        {"--open-later", "5223:-2", "realm: --open-later needs ID:SECONDS"},
        {"--open-later", "x:5", "realm: --open-later needs ID:SECONDS"},
        {"--close-systems", "5209,,5216", "realm: --close-systems needs ids"},
        {"--close-systems", "-1", "realm: --close-systems needs ids"},
    };
    for (const Case& c : cases) {
        test::Process realm(test::kBin + "realm", {c.option, c.value});
        ASSERT_TRUE(realm.Started());
        // The refusal ends the realm with code 2 before it serves anyone, so no signal is needed
        // to stop it.
        EXPECT_EQ(realm.Wait(kPatience), 2) << c.option << ' ' << c.value;
        EXPECT_TRUE(test::Has(realm.err, c.error)) << realm.err;
    }
    test::Process help(test::kBin + "realm", {"--help"});
    ASSERT_TRUE(help.Started());
    EXPECT_EQ(help.Wait(kPatience), 0);
    // The help goes to the error stream, as the complaints do, but exits with 0.
    EXPECT_TRUE(test::Has(help.err, "  --open-later ID:S ")) << help.err;
    EXPECT_TRUE(test::Has(help.err, "  --close-systems ID")) << help.err;
}

TEST(UnlocksExecutables, DumpUnlocksPrintsTheUnlockState) {
    // System 5209 is closed on the realm's side, yet the client's closed list below is expected to
    // be empty: without a role in the game the option has not shown in the client's state.
    test::Process realm(test::kBin + "realm", {"--close-systems", "5209"});
    ASSERT_TRUE(realm.Started());
    std::smatch found;
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string& out, const std::string&) { return std::regex_search(out, found, listening); },
        kPatience))
        << realm.out << realm.err;
    // The client stops by itself after one second and prints the state at its end, so its output
    // is complete once Wait returns.
    test::Process client(test::kBin + "client", {"--connect", "127.0.0.1:" + std::string(found[1]),
                                                 "--run-seconds", "1", "--dump-unlocks"});
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(kPatience), 0) << client.err;
    // No role entered: nothing is open yet, nothing waits and no reward was taken.
    EXPECT_TRUE(test::Has(client.out,
                          "unlocks open:\nunlocks closed:\nunlocks pop-up queue:\n"
                          "level rewards: UN_TAKE taken \"\" untaken:\n"))
        << client.out;
    // The realm serves until it is told to stop, and SIGTERM has to end it with code 0.
    realm.Signal(SIGTERM);
    EXPECT_EQ(realm.Wait(kPatience), 0);
}

}  // namespace
}  // namespace unlocks_executables_test
