// The guild requests as the realm receives them over a real loopback socket, frames pinned byte by
// byte, and the founding road's recruiting line.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/net/CommandManager.h"
#include "features/chat/ChatMarkup.h"
#include "features/guild/GuildFixture.h"
#include "tests/world/RealmReports.h"

namespace {

// Keeps the guild ids 22000 to 22028 and 20000, the id the recruiting line goes out under. Sent()
// passes it on as its filter, so a frame with another id does not disturb the counts the tests
// pin.
bool IsGuildOrChat(std::int32_t id) { return (id >= 22000 && id <= 22028) || id == 20000; }

class GangRequestsTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        WriteTables({{"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/>)")},
                     {"Chat", Records(R"(<R id="1011" chatName="世界" interval="0" lv="1"/>)")}});
        realm.Connect(engine_);
        const CommandManager::Registration decoders[] = {&Message::GangMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    void TearDown() override {
        // The realm disconnects before the base fixture comes down, the reverse of SetUp, where
        // the base is set up first and the connection is made on its engine.
        realm.Disconnect();
        GuildTest::TearDown();
    }
    std::vector<Bytes> Sent() { return realm.UntilMarker(&IsGuildOrChat); }
    // Sends a message from the realm and runs frames until the decoder has heard it.
    void Push(const Bytes& message, const std::function<bool()>& heard) {
        ASSERT_TRUE(realm.server.Send(message));
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        // The deadline runs on the real clock because the bytes cross a real socket. The one
        // millisecond sleep leaves the network time to deliver between two engine steps.
        while (!heard() && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion in a helper leaves just the helper: the calling test goes on after a
        // timeout, with the failure recorded.
        ASSERT_TRUE(heard());
    }
    // Looks for the frame as one unbroken run of bytes anywhere in the stream. It says nothing
    // about order or repeats, so the caller checks the number of frames separately.
    static bool Contains(const Bytes& stream, const Bytes& frame) {
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }

    RealmReports realm;
};

TEST_F(GangRequestsTest, ThreeFramesAsTheyGoOnTheWire) {
    gang().QueryGuild(5, true);
    gang().QueryGuildList();
    const std::vector<GangProxy::Member> applicants{
        std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 7002}),
        std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 7003})};
    gang().GuildDealwithApplication(5, &applicants, 1);
    // The count comes first: once three payloads have been read here, their raw bytes have arrived
    // and the stream fetched next holds them.
    ASSERT_EQ(Sent().size(), 3u);
    const Bytes stream = realm.server.ReceivedStream();
    // A frame is a four-byte big-endian length, a two-byte little-endian id and the little-endian
    // body. Here the length 6 covers the id 0x55F0, which is 22000, and the four bytes of guild id
    // 5.
    EXPECT_TRUE(Contains(stream, {0x00, 0x00, 0x00, 0x06, 0xF0, 0x55, 0x05, 0x00, 0x00, 0x00}));
    // Length 0x1F is 31: two bytes of id 22002, five 32-bit numbers, a two-byte text length of 7
    // and seven letters, so 2 + 20 + 2 + 7.
    EXPECT_TRUE(Contains(stream, {0x00, 0x00, 0x00, 0x1F, 0xF2, 0x55, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x96, 0x98, 0x00, 0x01, 0x00,
                                  0x00, 0x00, 0x07, 0x00, 0x61, 0x61, 0x61, 0x61, 0x61, 0x61, 0x61}));
    // Length 0x19 is 25: id 22006, guild 5 in four bytes, a 16-bit count of 2, two 64-bit role ids
    // and one decision byte. 7002 is 0x1B5A and so goes out as 5A 1B and six zeros.
    EXPECT_TRUE(Contains(
        stream, {0x00, 0x00, 0x00, 0x19, 0xF6, 0x55, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x5A, 0x1B, 0x00,
                 0x00, 0x00, 0x00, 0x00, 0x00, 0x5B, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_TRUE(gang().isQuerySelfGang);
    EXPECT_EQ(gang().guildHandleApplicationState, 1);
}

TEST_F(GangRequestsTest, EachRequestsFieldsAndWhatItRemembers) {
    struct Case {
        const char* name;
        std::function<void(GangProxy&)> send;
        Bytes payload;  // empty: nothing goes out
    };
    // Used by the refused rights case and again after the loop, so it has to outlive both; the
    // case's lambda holds it by reference.
    const std::vector<std::int32_t> rights{1, 6};
    // Payloads start at the id, without the length prefix. Text is counted in UTF-8 bytes, not
    // characters: the three characters of the guild name in "create" give the length 9. In
    // "accept" the role id -1 fills eight bytes with FF, which shows the field is 64 bits wide.
    const Case cases[] = {
        {"create",
         [](GangProxy& g) { g.GuildCreate("青云阁", "hi"); },
         {0xF3, 0x55, 0x09, 0x00, 0xE9, 0x9D, 0x92, 0xE4, 0xBA, 0x91, 0xE9, 0x98, 0x81, 0x02, 0x00, 0x68,
          0x69}},
        {"respond", [](GangProxy& g) { g.GuildApply(6, 0); }, {0xF4, 0x55, 0x06, 0x00, 0x00, 0x00, 0x00}},
        {"applications", [](GangProxy& g) { g.GuildApplyList(5); }, {0xF5, 0x55, 0x05, 0x00, 0x00, 0x00}},
        {"decision without a list", [](GangProxy& g) { g.GuildDealwithApplication(5, nullptr, 1); }, {}},
        {"give up",
         [](GangProxy& g) { g.GuildGiveUpApplication(6, 1); },
         {0xF7, 0x55, 0x06, 0x00, 0x00, 0x00}},
        {"exit", [](GangProxy& g) { g.GuildExit(5); }, {0xF8, 0x55, 0x05, 0x00, 0x00, 0x00}},
        {"rights without a record", [&](GangProxy& g) { g.GuildChangePositionPower(5, 30, &rights); }, {}},
        {"position",
         [](GangProxy& g) { g.GuildChangePosition(5, 7002, 30, false); },
         {0xFA, 0x55, 0x05, 0x00, 0x00, 0x00, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0, 0x1E, 0, 0, 0}},
        {"kick",
         [](GangProxy& g) { g.GuildKickOff(5, 7002); },
         {0xFB, 0x55, 0x05, 0, 0, 0, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}},
        {"leave", [](GangProxy& g) { g.GuildOff(5, 1); }, {0xFD, 0x55, 0x05, 0, 0, 0, 0x01}},
        {"leave decision",
         [](GangProxy& g) { g.GuildDealwithOffing(5, 7002, 0); },
         {0xFE, 0x55, 0x05, 0, 0, 0, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0, 0x00}},
        {"building", [](GangProxy& g) { g.GuildBuilding(5, 3); }, {0xFF, 0x55, 0x05, 0, 0, 0, 0x03, 0, 0, 0}},
        {"one key", [](GangProxy& g) { g.GuildApplyAll(); }, {0x00, 0x56}},
        {"notice",
         [](GangProxy& g) { g.GuildEditNotice(5, "ok"); },
         {0x08, 0x56, 0x05, 0, 0, 0, 0x02, 0x00, 0x6F, 0x6B}},
        {"invite",
         [](GangProxy& g) { g.GuildInviteJoin(5, 7002); },
         {0x05, 0x56, 0x05, 0, 0, 0, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}},
        {"accept",
         [](GangProxy& g) { g.GuildAcceptJoinInvitation("黑风寨", 6, -1); },
         {0x07, 0x56, 0x06, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    // The cases run in order on one proxy without a reset, so what a request stores stays for
    // those after it and for the checks below the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(gang());
        const std::vector<Bytes> sent = Sent();
        if (c.payload.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], c.payload);
        }
    }
    // The rights request refused in the loop goes out once the record has an entry for position
    // 30. The payload carries the new rights 1 and 6 behind a count of 2, not the stored right 1.
    gang().gangVO = std::make_shared<GangVO>(GangVO{.powerDic = {{30, {1}}}});
    gang().GuildChangePositionPower(5, 30, &rights);
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
              (Bytes{0xF9, 0x55, 0x05, 0, 0, 0, 0x1E, 0, 0, 0, 0x02, 0x00, 0x01, 0, 0, 0, 0x06, 0, 0, 0}));
    EXPECT_TRUE(GangProxy::s_isOnClickAllApply);
    EXPECT_EQ(gang().curGuildId, 6);
    // This name was passed to the accept request alone, whose frame leaves it out, so it can be
    // found nowhere but in the proxy.
    EXPECT_EQ(gang().curGuildName, "黑风寨");
}

// The creation answer comes before the role holds the guild; its recruiting line waits for the
// joined announcement and then links the new guild by id and (escaped) name, once.
TEST_F(GangRequestsTest, TheRecruitingLineLinksTheNewGuildOnce) {
    role().guildId = 0;
    gang().isQuerySelfGang = true;
    gang().gangVO = std::make_shared<GangVO>();
    std::size_t heard = 0;
    // Reads the outer counter by reference. The counter must be set to the present total before
    // each Push, or the condition would already hold and Push would return without running a
    // frame.
    auto count = [&] { return capture->Heard().size() > heard; };
    heard = capture->Heard().size();
    Push(Result(22003, 0), count);
    EXPECT_TRUE(Sent().empty()) << "no line before the role holds the guild";
    // The name carries a tag on purpose, so that the checks below can tell the escaped form from
    // the raw one.
    Record r;
    r.joined = 1;
    r.valid = 0;
    r.name = "青云<b>阁";
    heard = capture->Heard().size();
    Push(GuildInfo(r), count);
    std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    const std::string line(sent[0].begin(), sent[0].end());
    EXPECT_EQ(RealmReports::IdOf(sent[0]), 20000);
    // The 5 in the link is the id of the new guild, which the role did not hold while its guildId
    // was 0.
    EXPECT_NE(line.find("<href=16.5.0.0.0.0>"), std::string::npos) << line;
    EXPECT_NE(line.find("帮会" + ChatMarkup::EscapeTyped("青云<b>阁") + "(1/2人)"), std::string::npos)
        << line;
    EXPECT_EQ(line.find("青云<b>阁"), std::string::npos) << "the name cannot open a tag";
    EXPECT_EQ(sent[1], (Bytes{0xF5, 0x55, 0x05, 0x00, 0x00, 0x00})) << "then the applications";
    heard = capture->Heard().size();
    Push(GuildInfo(r), count);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "a later announcement posts no line";
    // The same record again brings the applications query, id 22005, but no frame with id 20000.
    EXPECT_EQ(RealmReports::IdOf(sent[0]), 22005);
}

}  // namespace
