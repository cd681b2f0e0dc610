/*
 * Checks the desk helpers and the server's handler dispatch, partly on plain byte vectors and
 * partly through a running server with raw socket clients. Requests travel from a client's socket
 * to the server's reader, which runs the handlers, while the test thread waits on a count of
 * received payloads before it looks at the results. What handlers record is shared between those
 * threads, so it sits behind a mutex. Objects that handlers refer to are declared before the
 * server, so that they outlive it.
 */
#include "realm/net/Desk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "realm/RawClient.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace {

using namespace std::chrono_literals;
using realm::Bytes;

// Polls until the condition holds or a generous deadline passes.
template <class Condition>
bool WaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        // The clock is read only after the condition has just failed, and the condition runs once
        // more after the last sleep, so a late success still counts.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A desk that answers 1006 and 1007 and sends a payload later for each 1006.
class EchoDesk : public realm::Desk {
public:
    void AttachTo(realm::GameServer& server, bool sendLater) {
        // The handler below is registered either way. With sendLater false the desk still queues
        // its payload through Later, but has no server to send it on.
        if (sendLater) SendLaterOn(server);
        server.On({1006, 1007}, [this](realm::GameServer& from, std::int32_t id, const Bytes&) {
            // The handler runs on the server's side while the test calls Heard(), so both take
            // mutex_. Later is called with that lock held.
            std::lock_guard lock(mutex_);
            heard.push_back(id);
            // The due time is the present moment, so the next Step already finds the payload due.
            if (heard.back() == 1006)
                Later(from.CurrentPeer(), realm::Payload(1009, {0x01}), std::chrono::steady_clock::now());
        });
    }
    bool printing() const { return Printing(); }
    std::vector<std::int32_t> Heard() const {
        // Returns a copy made under the lock, so the caller can compare it while the handler keeps
        // adding.
        std::lock_guard lock(mutex_);
        return heard;
    }

private:
    std::vector<std::int32_t> heard;
};

TEST(RealmDesk, ARequestIsOneOfItsCommandsAndABlockHoldsBothEnds) {
    struct Case {
        Bytes payload;
        std::int32_t command;
        bool is;
    };
    // The short payloads are the edge cases. 1006 is 0x03EE, sent as EE 03, so a lone EE must not
    // pass for command 238, nor an empty payload for command 0.
    for (const Case& c :
         {Case{realm::Payload(1006, {0x01}), 1006, true}, Case{realm::Payload(1006), 1007, false},
          Case{Bytes{0xEE}, 238, false}, Case{Bytes{}, 0, false}}) {
        SCOPED_TRACE(realm::Hex(c.payload));
        EXPECT_EQ(realm::IsCommand(c.payload, c.command), c.is);
    }
    EXPECT_EQ(realm::CommandIdAmong(realm::Payload(1008), {1006, 1008}), 1008);
    EXPECT_EQ(realm::CommandIdAmong(realm::Payload(1007), {1006, 1008}), std::nullopt);
    EXPECT_EQ(realm::CommandIdAmong(Bytes{0x07}, {7}), std::nullopt) << "one byte holds no command id";
    EXPECT_EQ(realm::CommandIds(5500, 5502), (std::vector<std::int32_t>{5500, 5501, 5502}));
    EXPECT_EQ(realm::CommandIds(7, 7), (std::vector<std::int32_t>{7}));
    // A block whose first id is above its last is empty, not an error.
    EXPECT_TRUE(realm::CommandIds(8, 7).empty());
}

TEST(RealmDesk, FieldsAtAnOffsetAreLittleEndianAndNoneWhenThePayloadIsShorter) {
    // Eleven bytes, so the last offsets that fit are 10 for a byte, 9 for an Int16 and 3 for an
    // Int64. At offset 2, FE FF reads as 0xFFFE, which is -2, and the eight bytes from there give
    // 0x3FFFE.
    const Bytes payload = {0x01, 0x02, 0xFE, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80};
    EXPECT_EQ(realm::ByteAt(payload, 2), 0xFE);
    EXPECT_EQ(realm::ByteAt(payload, 10), 0x80);
    EXPECT_EQ(realm::ByteAt(payload, 11), std::nullopt);
    EXPECT_EQ(realm::Int16At(payload, 2), std::int16_t{-2});
    EXPECT_EQ(realm::Int16At(payload, 9), std::int16_t{-32768});
    EXPECT_EQ(realm::Int16At(payload, 10), std::nullopt);
    EXPECT_EQ(realm::Int64At(payload, 2), std::int64_t{0x3FFFE});
    EXPECT_EQ(realm::Int64At(payload, 3), static_cast<std::int64_t>(0x80000000000003FFull)) << "the top bit signs";
    EXPECT_EQ(realm::Int64At(payload, 4), std::nullopt);
    // The largest size_t guards against wrap-around: adding a width of 2 to it gives 1, which a
    // check of the form offset + width <= size would accept.
    for (const std::size_t past : {payload.size(), payload.size() + 1, std::size_t(-1)}) {
        SCOPED_TRACE(past);
        EXPECT_EQ(realm::ByteAt(payload, past), std::nullopt);
        EXPECT_EQ(realm::Int16At(payload, past), std::nullopt);
        EXPECT_EQ(realm::Int64At(payload, past), std::nullopt);
    }
}

TEST(RealmDesk, HandlersHearOnlyTheirCommandIdsInTheOrderOfEveryResponder) {
    std::mutex mutex;
    std::vector<std::string> calls;
    const auto note = [&](const std::string& who, const Bytes& payload) {
        std::lock_guard lock(mutex);
        const std::optional<std::int32_t> id = realm::CommandIdOf(payload);
        calls.push_back(who + ":" + (id ? std::to_string(*id) : "none"));
    };
    // A handler is told the id it runs for; it must be the payload's own.
    const auto told = [&](const std::string& who, std::int32_t id, const Bytes& payload) {
        note(realm::CommandIdOf(payload) == id ? who : who + "(told " + std::to_string(id) + ")", payload);
    };
    realm::GameServer server;  // stops first: its handlers use the above
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // Responders added this way hear every payload, even one too short to hold a command id.
    // Handlers set with On and OnAny are skipped for such a payload.
    server.AddResponder([&](realm::GameServer&, const Bytes& payload) { note("all", payload); });
    server.On(1006,
              [&](realm::GameServer&, std::int32_t id, const Bytes& payload) { told("one", id, payload); });
    server.On({1007, 1008},
              [&](realm::GameServer&, std::int32_t id, const Bytes& payload) { told("two", id, payload); });
    const std::vector<std::int32_t> block = realm::CommandIds(4999, 5001);
    server.On(block,
              [&](realm::GameServer&, std::int32_t id, const Bytes& payload) { told("block", id, payload); });
    server.OnAny(
        [&](realm::GameServer&, std::int32_t id, const Bytes& payload) { told("any", id, payload); });
    server.AddResponder([&](realm::GameServer&, const Bytes& payload) { note("last", payload); });
    test::RawGameClient client(server.Port());
    for (const Bytes& payload :
         {realm::Payload(1006), realm::Payload(5000), realm::Payload(1008), Bytes{0x07}})
        client.Send(realm::Frame(payload));
    // The wait must cover all four payloads and their handlers, as the list is compared whole.
    ASSERT_TRUE(server.WaitForReceived(4, 10s));
    std::lock_guard lock(mutex);
    // Each payload passes through the matching handlers in the order they were registered,
    // whichever call registered them. The one-byte payload reaches just the two plain responders,
    // which makes 4 + 4 + 4 + 2 entries.
    EXPECT_EQ(calls, (std::vector<std::string>{"all:1006", "one:1006", "any:1006", "last:1006", "all:5000",
                                               "block:5000", "any:5000", "last:5000", "all:1008", "two:1008",
                                               "any:1008", "last:1008", "all:none", "last:none"}));
}

TEST(RealmDesk, StepSendsWhatIsDueOnceTheDeskIsAttachedAndNothingTwice) {
    for (const bool attached : {false, true}) {
        SCOPED_TRACE(attached ? "attached" : "never attached for later sends");
        EchoDesk desk;
        realm::GameServer server;  // stops first: its answers use the desk
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server, attached);
        EXPECT_FALSE(desk.printing());
        desk.SetPrintRequests(true);
        EXPECT_TRUE(desk.printing());
        test::RawGameClient client(server.Port());
        client.Send(realm::Frame(realm::Payload(1006)));
        // 1008 is outside the ids the desk registered, so it counts as received but must not
        // appear in Heard().
        client.Send(realm::Frame(realm::Payload(1008)));
        ASSERT_TRUE(server.WaitForReceived(2, 10s));
        EXPECT_EQ(desk.Heard(), (std::vector<std::int32_t>{1006}));
        // The second Step must find the queue empty. A payload sent twice would arrive ahead of
        // the marker and spoil the byte comparison.
        desk.Step();
        desk.Step();
        // A marker after the due send: whatever came before it is what Step sent.
        ASSERT_TRUE(server.Send(realm::Payload(1010)));
        // The length is big-endian and counts the payload alone, while the command id is
        // little-endian: 1010 is 0x03F2, hence 00 00 00 02, then F2 03. The due frame has one more
        // byte, so its length is 3.
        const Bytes marker = {0x00, 0x00, 0x00, 0x02, 0xF2, 0x03};
        const Bytes due = {0x00, 0x00, 0x00, 0x03, 0xF1, 0x03, 0x01};
        Bytes expected = attached ? due : Bytes{};
        expected.insert(expected.end(), marker.begin(), marker.end());
        EXPECT_EQ(client.Read(expected.size()), expected);
    }
}

TEST(RealmDesk, PeerLookupsKeepTheOrderOfConnectionWhateverTheRolesOrder) {
    realm::GameServer server;
    // Without this a new connection would replace the one before it, and five could not be open
    // together.
    server.KeepSeveralClients(true);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    std::vector<std::unique_ptr<test::RawGameClient>> clients;
    for (std::size_t count = 1; count <= 5; ++count) {
        clients.push_back(std::make_unique<test::RawGameClient>(server.Port()));
        // Waiting after each connect ties the order of the server's peers to that of clients, so
        // open[0] belongs to clients[0].
        ASSERT_TRUE(server.WaitForPeers(count, 20s));
    }
    const std::vector<realm::GameServer::PeerId> open = server.Peers();
    ASSERT_EQ(open.size(), 5u);
    // Oldest first: roles 7, none, 9, 7, 8. Two connections play role 7 (a role that entered again).
    const std::map<realm::GameServer::PeerId, std::int64_t> table = {
        {open[0], 7}, {open[2], 9}, {open[3], 7}, {open[4], 8}};
    // The second connection has no entry and yields nullopt, which stands for a client that has
    // not entered with a role.
    const realm::RoleOfPeer roles = [&table](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
        const auto at = table.find(peer);
        return at == table.end() ? std::nullopt : std::optional(at->second);
    };
    using Peers = std::vector<realm::GameServer::PeerId>;
    EXPECT_EQ(realm::PeersOf(server, roles, 7), (Peers{open[0], open[3]}));
    EXPECT_EQ(realm::PeersOf(server, roles, 5), Peers{});
    // The wanted roles only select. Asking for 9 then 7 still lists the connections oldest first,
    // and naming role 8 twice lists its connection once.
    const struct {
        std::vector<std::int64_t> wanted;
        Peers peers;
    } cases[] = {
        {{9, 7}, {open[0], open[2], open[3]}},
        {{8, 9}, {open[2], open[4]}},
        {{8, 8}, {open[4]}},
        {{5}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted.size());
        EXPECT_EQ(realm::PeersOfAny(server, roles, c.wanted), c.peers);
    }
    std::vector<std::pair<realm::GameServer::PeerId, std::int64_t>> playing;
    for (const auto& [peer, role] : realm::RolesOfPeers(server, roles)) playing.emplace_back(peer, role);
    EXPECT_EQ(playing, (std::vector<std::pair<realm::GameServer::PeerId, std::int64_t>>{
                           {open[0], 7}, {open[2], 9}, {open[3], 7}, {open[4], 8}}));
    // Without a lookup nobody plays a role.
    EXPECT_TRUE(realm::PeersOf(server, nullptr, 7).empty());
    EXPECT_TRUE(realm::PeersOfAny(server, nullptr, {7, 9}).empty());
    EXPECT_TRUE(realm::RolesOfPeers(server, nullptr).empty());
    // A closed connection plays no more.
    clients[0].reset();
    // The server notices the closed socket on its own thread, so the test has to poll.
    ASSERT_TRUE(WaitUntil([&] { return server.Peers().size() == 4; }));
    // The table still gives role 7 to open[0], so its absence here comes from the server's list of
    // open connections, not from the lookup.
    EXPECT_EQ(realm::PeersOf(server, roles, 7), (Peers{open[3]}));
    server.Stop();
}

}  // namespace
