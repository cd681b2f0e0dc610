// The battle desk's scripted match over a real socket: the arena from matching through the ready
// check to the fight in its scene and the result, the battlefield's tallies by world id, and the
// two faults, pinned byte for byte. The desk's later sends go out from a stepping thread, as the
// realm's loop sends them.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "realm/battle/BattleDesk.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;

class BattleScript : public ::testing::Test {
protected:
    void Start(realm::BattleDesk::Script script, realm::BattleDesk::Fault fault) {
        desk.SetScript(script, fault);
        desk.SetHeroes([](realm::GameServer::PeerId) { return std::optional<std::int32_t>(7001); });
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server);
        client = std::make_unique<test::RawGameClient>(server.Port());
        stepper = std::thread([this] {
            while (!stop) {
                desk.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    void TearDown() override {
        stop = true;
        if (stepper.joinable()) stepper.join();
        client.reset();
        server.Stop();
    }
    // The next frames' command ids (little-endian, after the four length bytes).
    std::vector<int> Ids(int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            const Bytes frame = client->ReadFrame();
            ids.push_back(frame.size() < 6 ? -1 : frame[4] | frame[5] << 8);
        }
        return ids;
    }

    realm::BattleDesk desk{[](realm::GameServer::PeerId) { return std::optional<std::int64_t>(2); },
                           [] { return std::int64_t{1000}; }};
    realm::GameServer server;
    std::unique_ptr<test::RawGameClient> client;
    std::atomic<bool> stop = false;
    std::thread stepper;
};

TEST_F(BattleScript, TheArenaMatchesReadiesFightsInItsSceneAndEndsWithTheResult) {
    Start(realm::BattleDesk::Script::Arena, realm::BattleDesk::Fault::None);
    client->Send({0x00, 0x00, 0x00, 0x02, 0xEA, 0x4E});
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x02, 0xEA, 0x4E}));
    const Bytes found = client->ReadFrame();
    ASSERT_GE(found.size(), 9u);
    EXPECT_EQ(Bytes(found.begin() + 4, found.begin() + 9), (Bytes{0xE8, 0x4E, 0x07, 0x06, 0x00}))
        << "match 7 of six players";

    client->Send({0x00, 0x00, 0x00, 0x06, 0xE9, 0x4E, 0x07, 0x00, 0x00, 0x00});
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x0A, 0xE9, 0x4E, 0x02, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x0A, 0xE9, 0x4E, 0x8D, 0x23, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Ids(4), (std::vector<int>{20201, 20201, 20201, 20201}));
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x04, 0xED, 0x4E, 0x00, 0x0A})) << "ready phase";
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x07, 0x52, 0x46, 0xB0, 0x18, 0x00, 0x00, 0x00}))
        << "into the arena's scene 3120";

    client->Send({0x00, 0x00, 0x00, 0x06, 0xEA, 0x47, 0x30, 0x0C, 0x00, 0x00});
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x05, 0xED, 0x4E, 0x01, 0xAC, 0x02})) << "300 s";
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x04, 0xEF, 0x4E, 0x01, 0x02}));
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x04, 0xEF, 0x4E, 0x03, 0x05}));
    const Bytes result = client->ReadFrame();
    ASSERT_GE(result.size(), 9u);
    EXPECT_EQ(Bytes(result.begin() + 4, result.begin() + 9), (Bytes{0xF0, 0x4E, 0x01, 0x03, 0x05}))
        << "camp 1 wins 3:5";
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x07, 0xEC, 0x4E, 0xB0, 0x09, 0x01, 0x01, 0x00}))
        << "score 1200";
    EXPECT_EQ(Ids(2), (std::vector<int>{20209, 18002})) << "the boxes, then back home";
}

TEST_F(BattleScript, TheBattlefieldTalliesByWorldIdAndAnotherRefusesTheArena) {
    Start(realm::BattleDesk::Script::Field, realm::BattleDesk::Fault::None);
    client->Send({0x00, 0x00, 0x00, 0x02, 0x0E, 0x4C});
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x02, 0x0E, 0x4C}));
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x03, 0x13, 0x4C, 0x07}));
    client->Send({0x00, 0x00, 0x00, 0x06, 0x10, 0x4C, 0x07, 0x00, 0x00, 0x00});
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x10, 0x4C, 0xD9, 0x36, 0x01, 0x00}))
        << "the hero's world id 7001, one blue ready";
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x10, 0x4C, 0xBD, 0x37, 0x02, 0x00}));
    EXPECT_EQ(Ids(4), (std::vector<int>{19472, 19472, 19472, 19472}));
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x04, 0x14, 0x4C, 0x00, 0x0A}));
    EXPECT_EQ(Ids(1), (std::vector<int>{18002}));
}

TEST_F(BattleScript, ARefusalEndsTheArenaReadyCheck) {
    Start(realm::BattleDesk::Script::Arena, realm::BattleDesk::Fault::Refusal);
    client->Send({0x00, 0x00, 0x00, 0x06, 0xE9, 0x4E, 0x07, 0x00, 0x00, 0x00});
    EXPECT_EQ(Ids(2), (std::vector<int>{20201, 20201}));
    EXPECT_EQ(client->ReadFrame(), (Bytes{0x00, 0x00, 0x00, 0x0A, 0xEE, 0x4E, 0x90, 0x23, 0, 0, 0, 0, 0, 0}))
        << "9104 refuses";
}

TEST_F(BattleScript, SilenceAfterTheReadyCheckSendsNothingMore) {
    Start(realm::BattleDesk::Script::Field, realm::BattleDesk::Fault::Silence);
    client->Send({0x00, 0x00, 0x00, 0x06, 0x10, 0x4C, 0x07, 0x00, 0x00, 0x00});
    EXPECT_EQ(Ids(1), (std::vector<int>{19472}));
    // Longer than every step of the clean script; then a request that is answered at once.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    client->Send({0x00, 0x00, 0x00, 0x02, 0xF1, 0x4E});
    EXPECT_EQ(Ids(1), (std::vector<int>{20209})) << "nothing scripted came before the probe's answer";
}

}  // namespace
