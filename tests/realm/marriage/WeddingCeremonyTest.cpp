// The realm's wedding over real sockets: the invitation to a connected guest, the couple and a
// guest who goes in entering the ceremony, a red packet's copper, fireworks and candy, the waves
// and the end, with the bytes pinned.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "realm/marriage/WeddingCeremony.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::WeddingCeremony;
using test::Hex;

// Runs a wedding over loopback sockets with three clients: one plays the groom 10001, one the
// invited guest 7003 and one the role 7009, which is on no guest list. Start hands the ceremony
// its options, couple and guests, after which requests are sent as raw frames and the replies
// compared byte by byte, header included. No thread steps the ceremony in the background:
// NextFrame does so while it waits, and plain ReadFrame takes what was sent without stepping.
class WeddingCeremonyTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.KeepSeveralClients(true);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        couple = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(1, std::chrono::seconds(10)));
        guest = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(2, std::chrono::seconds(10)));
        stranger = std::make_unique<test::RawGameClient>(server.Port());
        ASSERT_TRUE(server.WaitForPeers(3, std::chrono::seconds(10)));
        // The clients connect one at a time, and the list is used in that order: couple, guest,
        // stranger. The map is complete before AttachTo and stays unchanged afterwards, which
        // matters because the ceremony's lookup reads it without a lock.
        const auto peers = server.Peers();
        roles = {{peers[0], 10001}, {peers[1], 7003}, {peers[2], 7009}};
        ceremony.AttachTo(server);
    }
    void TearDown() override {
        // The server is stopped while ceremony and roles still exist, because its handlers use
        // both.
        couple.reset();
        guest.reset();
        stranger.reset();
        server.Stop();
    }
    void Start(double packetSeconds, double weddingSeconds, std::int32_t identity = 2) {
        WeddingCeremony::Options options;
        options.identity = identity;
        options.packetSeconds = packetSeconds;
        options.weddingSeconds = weddingSeconds;
        ceremony.SetOptions(options);
        // 3000102 and 7004 have no connection here, so of the guests only 7003 can receive an
        // invitation.
        ceremony.Start(server, {10001, "甲", 4, 40}, {3000102, "红袖", 5, 60}, {7003, 7004});
    }
    // Steps the desk until the client's next frame arrives.
    Bytes NextFrame(test::RawGameClient& client) {
        std::atomic<bool> stop{false};
        // ReadFrame blocks, so Step has to run on a second thread. That thread is joined before
        // the frame is returned, so no stepping goes on between two calls.
        std::thread stepper([&] {
            while (!stop) {
                ceremony.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        Bytes frame = client.ReadFrame();
        stop = true;
        stepper.join();
        return frame;
    }

    std::map<realm::GameServer::PeerId, std::int64_t> roles;
    WeddingCeremony ceremony{[this](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
        const auto found = roles.find(peer);
        if (found == roles.end()) return std::nullopt;
        return found->second;
    }};
    realm::GameServer server;
    std::unique_ptr<test::RawGameClient> couple, guest, stranger;
};

TEST_F(WeddingCeremonyTest, TheGuestIsInvitedTheCoupleEntersAndAGuestGoesIn) {
    // 0.2 seconds makes the first wave come quickly, and 600 keeps the end out of this test; the
    // 600 appears as 58 02 in the couple's entry frame.
    Start(0.2, 600);
    // The first four bytes are the payload length, high byte first (0x2B is 43). The payload's own
    // numbers are low byte first: 3F 5A is 23103 and 11 27 is role 10001.
    EXPECT_EQ(guest->ReadFrame(), Hex("00 00 00 2B 3F 5A  11 27 00 00 00 00 00 00  26 C7 2D 00 00 00 00 00"
                                      "  03 00 E7 94 B2  06 00 E7 BA A2 E8 A2 96  2C 11 03 00  04 00 00 00"
                                      "  05 00 00 00"));
    EXPECT_EQ(couple->ReadFrame(),
              Hex("00 00 00 47 42 5A  06 00 00 00  58 02 00 00  1E 00 00 00  01 00 00 00  01 00 00 00"
                  "  02 00 00 00  11 27 00 00 00 00 00 00  04 00 00 00  28 00 00 00  03 00 E7 94 B2"
                  "  26 C7 2D 00 00 00 00 00  05 00 00 00  3C 00 00 00  06 00 E7 BA A2 E8 A2 96"));
    // A red packet tapped: its copper to the tapper.
    couple->Send(realm::Frame(realm::Payload(23105)));
    EXPECT_EQ(couple->ReadFrame(), Hex("00 00 00 06 41 5A 58 00 00 00"));
    // The guest goes in from the wedding list and gets its part; its fireworks show to both.
    guest->Send(realm::Frame(realm::Payload(23111, Hex("01 00 00 00"))));
    const Bytes entered = guest->ReadFrame();
    // 75 is the 4-byte header and 71 (0x47) bytes of payload, the same size as the couple's entry
    // frame.
    ASSERT_EQ(entered.size(), 75u);
    EXPECT_EQ(Bytes(entered.begin() + 4, entered.begin() + 6), Hex("42 5A"));
    // Offset 26 is 4 bytes of header, 2 of command id and five 4-byte numbers.
    EXPECT_EQ(Bytes(entered.begin() + 26, entered.begin() + 30), Hex("02 00 00 00")) << "identity 2";
    guest->Send(realm::Frame(realm::Payload(7004, Hex("01 00 00 00 01 00 00 00 11 27 00 00 00 00 00 00"))));
    // 5B 1B is 7003: the frame names the guest who set the fireworks off, and both clients get the
    // same bytes.
    const Bytes fireworks = Hex("00 00 00 0A 4D 5A 5B 1B 00 00 00 00 00 00");
    EXPECT_EQ(guest->ReadFrame(), fireworks);
    EXPECT_EQ(couple->ReadFrame(), fireworks);
    // The waves go to everyone in the ceremony.
    const Bytes wave = Hex("00 00 00 0E 40 5A 01 00 00 00 01 00 00 00 01 00 00 00");
    // The first stepping in this test. The couple's read steps the desk until a wave goes out, and
    // the guest's copy is then read without any more.
    EXPECT_EQ(NextFrame(*couple), wave);
    EXPECT_EQ(guest->ReadFrame(), wave);
    EXPECT_EQ(server.ReceivedWithId(23105).size(), 1u);
}

TEST_F(WeddingCeremonyTest, TheCouplesCandyCountsDownAndTheEndClosesTheCeremony) {
    // With packets 60 seconds apart and an end after 0.4, no wave can come between the candy and
    // the closing frame.
    Start(60, 0.4, 1);
    couple->ReadFrame();  // 23106
    couple->Send(realm::Frame(realm::Payload(7004, Hex("01 00 00 00 01 00 00 00 11 27 00 00 00 00 00 00"))));
    // 1D is 29, one less than the 1E (30) in the entry frame of the test above.
    EXPECT_EQ(couple->ReadFrame(), Hex("00 00 00 06 46 5A 1D 00 00 00"));
    // The payload is the bare id 23107. NextFrame is used so that the desk is stepped until the
    // 0.4 seconds are over.
    EXPECT_EQ(NextFrame(*couple), Hex("00 00 00 02 43 5A"));
    EXPECT_FALSE(ceremony.Running());
    // After the end a tap or a going-in is not answered.
    couple->Send(realm::Frame(realm::Payload(23105)));
    guest->Send(realm::Frame(realm::Payload(23111, Hex("01 00 00 00"))));
    // Three requests have been sent by now: 7004, 23105 and 23111. The last two come from
    // different clients and may arrive in either order, so the wait is for the number of them.
    ASSERT_TRUE(server.WaitUntil([](const auto& received) { return received.size() >= 3; },
                                 std::chrono::seconds(10)));
    // The invitation has been waiting since Start, as the guest has read nothing before.
    guest->ReadFrame();  // the invitation
    couple->Send(realm::Frame(realm::Payload(5000)));
    EXPECT_EQ(server.ReceivedWithId(23111).size(), 1u);
}

TEST(WeddingCeremonyOptions, TakesTheIdentityAndTheTwoTimesAndRefusesBadValues) {
    struct Case {
        // A bad or missing value is claimed and leaves an error; an option of another owner is
        // neither claimed nor complained about.
        std::vector<std::string> args;
        bool taken;
        std::string error;
    } cases[] = {
        {{"--identity", "1"}, true, ""},
        {{"--identity", "3"}, true, "--identity needs 1 or 2"},
        {{"--packet-seconds", "2.5"}, true, ""},
        {{"--wedding-seconds", "0"}, true, "--wedding-seconds needs seconds above 0"},
        {{"--packet-seconds"}, true, "--packet-seconds needs seconds above 0"},
        {{"--married", "a:b:6"}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        std::vector<char*> argv;
        // argv only points into the case's strings, which outlive it. The cast is there because
        // Take expects char pointers that are not const.
        for (const std::string& arg : c.args) argv.push_back(const_cast<char*>(arg.c_str()));
        WeddingCeremony::Options options;
        std::string error;
        int i = 0;
        EXPECT_EQ(options.Take(i, static_cast<int>(argv.size()), argv.data(), error), c.taken);
        EXPECT_EQ(error, c.error);
    }
    WeddingCeremony::Options options;
    std::vector<std::string> args = {"--identity", "1", "--packet-seconds", "2.5"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    std::string error;
    // A Take that leaves i on the value it used lets the loop's own step land on the next option,
    // so i goes 0, 1, 2, 3, 4.
    for (int i = 0; i < 4; ++i) options.Take(i, 4, argv.data(), error);
    EXPECT_EQ(options.identity, 1);
    EXPECT_EQ(options.packetSeconds, 2.5);
    // Not among the arguments, so the default must come through untouched.
    EXPECT_EQ(options.weddingSeconds, 605);
}

}  // namespace
