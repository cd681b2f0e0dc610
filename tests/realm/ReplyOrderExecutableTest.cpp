// The order of the replies the realm executable sends when several of its desks answer one request
// (the role login, the HUD's first server-level request, the finished load and the spawn, an item
// use): the order the desks are attached in. The client reads them in this order, so a change in
// how the areas attach their desks must keep it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "realm/Process.h"
#include "realm/RawClient.h"
#include "support/Executables.h"

namespace reply_order_executable_test {
namespace {

using namespace std::chrono_literals;
using realm::Bytes;

constexpr auto kPatience = 60s;
constexpr std::int32_t kHeartbeat = 18202;

std::int32_t IdOf(const Bytes& frame) { return frame.size() < 6 ? -1 : frame[4] | frame[5] << 8; }

struct Replies {
    std::vector<std::int32_t> ids;
    Bytes last;
};

// The replies to a request up to the answer of a heartbeat sent behind it: the realm answers a
// connection's requests in order, so the heartbeat's answer comes after every reply of the request.
Replies Ask(test::RawGameClient& client, const Bytes& request) {
    client.Send(realm::Frame(request));
    client.Send(realm::Frame(realm::Payload(kHeartbeat)));
    Replies replies;
    for (int i = 0; i < 200; ++i) {
        const Bytes frame = client.ReadFrame();
        if (frame.size() < 6 || IdOf(frame) == kHeartbeat) break;
        replies.ids.push_back(IdOf(frame));
        replies.last = frame;
    }
    return replies;
}

TEST(RealmExecutable, TheDesksThatAnswerOneRequestReplyInTheOrderTheClientReads) {
    test::Process realm(test::kBin + "realm", {});
    ASSERT_TRUE(realm.Started());
    std::smatch game;
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string& out, const std::string&) {
            return std::regex_search(out, game,
                                     std::regex("game server listening on 127\\.0\\.0\\.1:([0-9]+)"));
        },
        kPatience))
        << realm.out << realm.err;
    test::RawGameClient client(static_cast<std::uint16_t>(std::stoi(game[1])));

    // 1002 for role 1001 without an account's login: what the role entries and the desks say
    // before the refusal (result 2) that ends it.
    const Replies login = Ask(client, test::Hex("EA 03  E9 03 00 00 00 00 00 00  00 00"));
    EXPECT_EQ(login.ids, (std::vector<std::int32_t>{
                             29010, 4003,  20500, 20400, 7003, 7015, 7000,  7053,  8010, 8001, 8050, 8100,
                             19680, 19681, 7000,  7000,  7000, 7000, 7016,  16004, 7000, 7000, 7000, 17350,
                             19140, 17370, 4020,  4030,  4040, 4030, 15000, 15002, 7000, 7005, 1002}));
    EXPECT_EQ(login.last, test::Hex("00 00 00 03  EA 03  02"));

    // 19525, the HUD's first request: the activity notices, the marked names, the server level
    // last.
    const Replies hud = Ask(client, test::Hex("45 4C"));
    EXPECT_EQ(hud.ids,
              (std::vector<std::int32_t>{10000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000,
                                         30000, 30000, 30000, 17201, 1021, 17306, 19525}));
    EXPECT_EQ(hud.last, test::Hex("00 00 00 07  45 4C  0C 00 3C 00 00"));

    // 18003, the load finished; 18410, the spawn: the map instance before the scene's objects.
    const Replies loaded = Ask(client, test::Hex("53 46"));
    EXPECT_EQ(loaded.ids, std::vector<std::int32_t>{18003});
    EXPECT_EQ(loaded.last, test::Hex("00 00 00 04  53 46  D9 36"));
    EXPECT_EQ(Ask(client, test::Hex("EA 47")).ids, (std::vector<std::int32_t>{18900, 18000}));

    // 7004, a use of cell 1 once: the use's answer before the bag's change.
    EXPECT_EQ(Ask(client, test::Hex("5C 1B  01 00 00 00  01 00 00 00")).ids,
              (std::vector<std::int32_t>{7004, 7000}));
}

}  // namespace
}  // namespace reply_order_executable_test
