// The settings' two requests on the wire, read by the realm's desk over the loopback, and the desk's
// answers and its reading of what a client sends.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/net/NetMgr.h"
#include "realm/net/GameServer.h"
#include "realm/settings/SettingRequestsDesk.h"
#include "settings/stored/SettingProxy.h"
#include "tests/settings/stored/StoredSettingsFixture.h"

namespace {

using realm::Bytes;
using realm::SettingRequestsDesk;
using stored_settings_test::StoredSettingsTest;

// A payload is a two-byte command, then a signed two-byte count, both low byte first, then that
// many bytes of text: 59 04 03 00 'a' 'b' 'c' is command 0x0459 with a count of 3. A zero count is
// still a whole request with an empty string, which differs from nullopt.
TEST(SettingRequestsDesk, ReadsTheStringOfWholeRenameAndGiftCodeRequestsOnly) {
    using Request = SettingRequestsDesk::Request;
    const std::pair<Bytes, std::optional<std::string>> cases[] = {
        {{0x59, 0x04, 0x03, 0x00, 'a', 'b', 'c'}, "abc"},
        {{0x4D, 0x71, 0x02, 0x00, 'X', '1'}, "X1"},
        {{0x4D, 0x71, 0x00, 0x00}, ""},
        {{0x4D, 0x71, 0x03, 0x00, 'X', '1'}, std::nullopt},  // cut short
        {{0x4D, 0x71, 0xFF, 0xFF, 'X'}, std::nullopt},       // a negative count
        {{0x59, 0x04, 0x03}, std::nullopt},
        {{0x58, 0x04, 0x01, 0x00, 'a'}, std::nullopt},  // the plain rename is another desk's
    };
    for (const auto& [payload, text] : cases) {
        const std::optional<Request> read = SettingRequestsDesk::Parse(payload);
        // This must be fatal: once both sides agree, a set read means a set text, so the
        // dereference below cannot hit an empty optional.
        ASSERT_EQ(read.has_value(), text.has_value());
        if (read) {
            EXPECT_EQ(read->text, *text);
        }
    }
}

TEST(SettingRequestsDesk, AnswersTheRenameAcceptedAndTheGiftCodeWithItsResult) {
    // The answer carries one byte, 01, between the command and the counted string, which the
    // request does not have.
    EXPECT_EQ(SettingRequestsDesk::RenameAnswer("ab"), (Bytes{0x59, 0x04, 0x01, 0x02, 0x00, 'a', 'b'}));
    EXPECT_EQ(SettingRequestsDesk::CouponAnswer(1), (Bytes{0x4D, 0x71, 0x01}));
    // The result is written seven bits at a time, low bits first, with the top bit set while more
    // follow: 300 is 2 * 128 + 44, so 44 + 128 gives AC and then comes 02. A result of 1 fits in
    // one byte.
    EXPECT_EQ(SettingRequestsDesk::CouponAnswer(300), (Bytes{0x4D, 0x71, 0xAC, 0x02}));
}

class SettingRequestsRoad : public StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<SettingProxy>()); },
                   {}, {});
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        // The desk is attached before the client connects, so it is in place for the client's
        // first frame.
        desk.AttachTo(server);
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    void TearDown() override {
        // TearDown also runs when SetUp failed halfway, so there may be no NetMgr to abort. The
        // client's end goes first and the server stops last.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        StoredSettingsTest::TearDown();
        server.Stop();
    }
    bool Sent(const Bytes& frame) const {
        // One copy is kept for both ends of the search, as the iterators must belong to the same
        // container.
        const Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }

    // Declared before the desk that attaches to it, so it is destroyed after the desk.
    realm::GameServer server;
    SettingRequestsDesk desk{-4};
};

TEST_F(SettingRequestsRoad, TheRenameAndTheGiftCodeGoOutAsOneStringEach) {
    SettingProxy::Current()->ChangeName("新侠客");
    SettingProxy::Current()->GetCoupon("AB12");
    ASSERT_TRUE(server.WaitUntil([](const std::vector<Bytes>& got) { return got.size() >= 2; },
                                 std::chrono::seconds(20)));
    // The frame's length comes first as four bytes, high byte first, unlike the fields after it:
    // 0x0D is 13, two for the command, two for the count and nine for three characters of three
    // UTF-8 bytes.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x0D, 0x59, 0x04, 0x09, 0x00, 0xE6, 0x96, 0xB0, 0xE4, 0xBE, 0xA0,
                      0xE5, 0xAE, 0xA2}));
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x08, 0x4D, 0x71, 0x04, 0x00, 'A', 'B', '1', '2'}));
    // The desk reads a frame on the server's thread after the server has kept it.
    std::vector<SettingRequestsDesk::Request> asked = desk.Requests();
    // Polls until both requests are written down or the time runs out; the size check after the
    // loop tells the two apart and guards the indexing.
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         asked.size() < 2 && std::chrono::steady_clock::now() < giveUp; asked = desk.Requests())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].command, SettingRequestsDesk::kItemRename);
    EXPECT_EQ(asked[0].text, "新侠客");
    EXPECT_EQ(asked[1].command, SettingRequestsDesk::kCoupon);
    EXPECT_EQ(asked[1].text, "AB12");
}

}  // namespace
