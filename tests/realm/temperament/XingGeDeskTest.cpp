// The temperament desk over a real socket: the values and buff lists at role entry, a scripted
// change with its buff when its time comes, an equip and a take-off answered with the equipped
// list, and a reset answered with every value, pinned byte for byte; and its options.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "realm/net/GameServer.h"
#include "realm/temperament/XingGeDesk.h"
#include "realm/temperament/XingGeOptions.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::XingGeDesk;

TEST(XingGeDeskTest, RoleEntryHearsTheTemperamentThenTheChangeAndRequestsAreAnswered) {
    XingGeDesk desk;  // outlives the server, whose reader thread calls it until it stops
    // Due after 0.2 seconds: trait 2 changes by +3 and buff 12 comes with it.
    desk.ChangeLater({0.2, 2, 3, 12});
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    desk.AttachTo(server);
    test::RawGameClient client(server.Port());
    client.Send(realm::Frame(realm::Payload(1002, realm::Int64LE(2000001))));
    // 17610: 10, -20, 0, 35, -5 as varints.
    EXPECT_EQ(client.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x0F, 0xCA, 0x44, 0x0A, 0xEC, 0xFF, 0xFF, 0xFF,
                                         0x0F, 0x00, 0x23, 0xFB, 0xFF, 0xFF, 0xFF, 0x0F}));
    // 17614 and 17612: "11".
    EXPECT_EQ(client.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x06, 0xCE, 0x44, 0x02, 0x00, '1', '1'}));
    EXPECT_EQ(client.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x06, 0xCC, 0x44, 0x02, 0x00, '1', '1'}));

    // The scheduled change goes out from Step, so something has to keep calling it while this
    // thread blocks in ReadFrame. A hundred steps 20 ms apart last about two seconds, well past
    // the 0.2 that the change waits.
    std::thread stepping([&desk] {
        for (int i = 0; i < 100; ++i) {
            desk.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    // 17611: trait 2 by +3, then 17615: buff 12.
    EXPECT_EQ(client.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x07, 0xCB, 0x44, 0x00, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(client.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x03, 0xCF, 0x44, 0x0C}));
    // The checks above are EXPECTs, so a mismatch still reaches this join. Leaving the test with
    // the thread unjoined would end the whole program.
    stepping.join();

    // Equip 12, take off 11.
    client.Send({0x00, 0x00, 0x00, 0x0A, 0xCC, 0x44, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
    EXPECT_EQ(client.ReadFrame(),
              (Bytes{0x00, 0x00, 0x00, 0x09, 0xCC, 0x44, 0x05, 0x00, '1', '1', ',', '1', '2'}));
    client.Send({0x00, 0x00, 0x00, 0x0A, 0xCC, 0x44, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(client.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x06, 0xCC, 0x44, 0x02, 0x00, '1', '2'}));
    // Reset trait 2: every value, trait 2 at 0.
    client.Send({0x00, 0x00, 0x00, 0x06, 0xCD, 0x44, 0x02, 0x00, 0x00, 0x00});
    EXPECT_EQ(client.ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x0B, 0xCA, 0x44, 0x0A, 0x00, 0x00, 0x23, 0xFB,
                                         0xFF, 0xFF, 0xFF, 0x0F}));
    // A reset is kept in the same list as the equips, with the trait first and -1 in place of the
    // equip flag.
    EXPECT_EQ(desk.Requests(), (std::vector<XingGeDesk::Request>{{12, 1}, {11, 0}, {2, -1}}));
    server.Stop();
}

TEST(XingGeDeskTest, TheOptionsTakeAChangeAndRefuseAMalformedOne) {
    // A malformed value still counts as taken, but sets an error. Not taken and no error means
    // that the word belongs to another option or that its value is absent. A change without
    // "+buff" has buff 0, and trait 6 is refused.
    const struct {
        std::vector<std::string> args;
        bool taken;
        const char* error;
        XingGeDesk::Change change;
    } cases[] = {
        {{"--xingge"}, true, "", {}},
        {{"--xingge-change", "5:2:3+12"}, true, "", {5, 2, 3, 12}},
        {{"--xingge-change", "0.5:4:-7"}, true, "", {0.5, 4, -7, 0}},
        {{"--xingge-change", "1:6:3"}, true, "--xingge-change needs", {}},
        {{"--xingge-change", "1:2"}, true, "--xingge-change needs", {}},
        {{"--xingge-change", "x:2:3"}, true, "--xingge-change needs", {}},
        {{"--xingge-change", "1:2:3+"}, true, "--xingge-change needs", {}},
        {{"--xingge-change"}, false, "", {}},
        {{"--growth"}, false, "", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"realm"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of words, which must not be changed or resized while
        // argv is in use.
        for (std::string& word : words) argv.push_back(word.data());
        realm::XingGeOptions options;
        std::string error;
        int i = 1;
        EXPECT_EQ(options.Take(i, static_cast<int>(argv.size()), argv.data(), error), c.taken) << c.args[0];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check. An empty prefix matches any text, which is why the next line also compares
        // emptiness.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.args[0] << ": " << error;
        EXPECT_EQ(std::string(c.error).empty(), error.empty()) << error;
        if (!c.taken || !error.empty()) continue;
        EXPECT_TRUE(options.on);
        // The bare switch turns the desk on without scheduling a change, so there is nothing more
        // to compare.
        if (c.args.size() < 2) continue;
        ASSERT_EQ(options.changes.size(), 1u);
        EXPECT_EQ(options.changes[0].seconds, c.change.seconds);
        EXPECT_EQ(options.changes[0].trait, c.change.trait);
        EXPECT_EQ(options.changes[0].delta, c.change.delta);
        EXPECT_EQ(options.changes[0].buff, c.change.buff);
    }
}

}  // namespace
