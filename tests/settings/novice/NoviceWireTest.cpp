// The guide's save request on the wire, read by the realm's desk over the loopback; the desk's
// progress message and its reading of saves; and the safe readings of a step's voice clip and
// effect ids.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/net/NetMgr.h"
#include "host/widgets/EventSystem.h"
#include "realm/net/GameServer.h"
#include "realm/settings/NoviceDesk.h"
#include "tests/settings/novice/NoviceFixture.h"

namespace {

using novice_test::NoviceTest;
using realm::Bytes;
using realm::NoviceDesk;

TEST(NoviceDesk, WritesTheProgressAndReadsWholeSavesOnly) {
    // The id 20400 is 0x4FB0 and goes out low byte first as B0 4F, followed by a 32-bit count.
    // With no groups the count of 0 is still written.
    EXPECT_EQ(NoviceDesk::Progress({}), (Bytes{0xB0, 0x4F, 0, 0, 0, 0}));
    // Group 1 comes out first although group 3 is given first. 9999 is 0x270F, hence 0F 27 00 00
    // on the wire.
    EXPECT_EQ(NoviceDesk::Progress({{3, 9999}, {1, 2}}),
              (Bytes{0xB0, 0x4F, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0x0F, 0x27, 0, 0}));
    // A whole save is 18 bytes: the two-byte id 0x4FB1 and four 32-bit fields. The second payload
    // has 17 bytes and the third carries another id, and both give nullopt rather than a partly
    // filled save.
    const std::pair<Bytes, std::optional<NoviceDesk::Save>> cases[] = {
        {{0xB1, 0x4F, 3, 0, 0, 0, 0x0F, 0x27, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, NoviceDesk::Save{3, 9999, 0, 1}},
        {{0xB1, 0x4F, 1, 0, 0, 0, 1, 0, 0, 0, 101, 0, 0, 0, 0, 0, 0}, std::nullopt},     // cut short
        {{0xB0, 0x4F, 1, 0, 0, 0, 1, 0, 0, 0, 101, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},  // the progress
    };
    for (const auto& [payload, save] : cases) EXPECT_EQ(NoviceDesk::Parse(payload), save);
}

TEST(NoviceSafeForms, AVoiceClipIsAPlainFileNameAndEffectIdsAreDecimal) {
    for (const char* name : {"vo_001.ogg", "引导1", "a.b"})
        EXPECT_TRUE(NoviceView::IsPlainFileName(name)) << name;
    for (const char* name : {"", "../x.ogg", "a/b.ogg", "a\\b.ogg", "..", "x..y"})
        EXPECT_FALSE(NoviceView::IsPlainFileName(name)) << name;
    // A piece counts only when it is digits alone and fits an int32. In the third text -3, +4, the
    // 5 behind a space, 0x10 and the empty end are dropped whole, which leaves 12 and 9.
    const std::pair<std::string, std::vector<std::int32_t>> cases[] = {
        {"1001|1002", {1001, 1002}},
        {"1001", {1001}},
        {"12|-3|+4| 5|0x10|9|", {12, 9}},
        {"99999999999|7", {7}},  // beyond an int32
        {"|", {}},
    };
    for (const auto& [text, ids] : cases) EXPECT_EQ(NoviceView::ParseEffectIdList(text), ids) << text;
}

class NoviceWire : public NoviceTest {
protected:
    void SetUp() override {
        NoviceTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        desk.AttachTo(server);
        bool connected = false;
        // The port is known only once Start has run. The desk is attached before the client
        // connects, so it is in place for the first message.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        NoviceTest::TearDown();
        server.Stop();
    }
    bool Sent(const Bytes& frame) const {
        // Searching the whole stream makes the check independent of how the bytes were split on
        // arrival and of other frames before or after.
        const Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }

    realm::GameServer server;
    // Declared after the server it is attached to, so it is destroyed first.
    NoviceDesk desk;
};

TEST_F(NoviceWire, ASkipOfGroupThreesStepSavesItAsSkippedWithItsTrackingId) {
    Progress({});
    Start(10);
    ASSERT_TRUE(View().m_isDoing);
    // A NoForce step: the first tap elsewhere skips it.
    host::EventSystem::Click({-500, 300});
    ASSERT_TRUE(server.WaitUntil([](const std::vector<Bytes>& got) { return !got.empty(); },
                                 std::chrono::seconds(20)));
    // The length is big-endian and leaves out its own four bytes: 0x12 is 18, the id and four
    // fields. What follows is little-endian.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x12, 0xB1, 0x4F, 0x03, 0x00, 0x00, 0x00, 0x0F,
                      0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(FramesUntil([&] { return !desk.Saves().empty(); }));
    EXPECT_EQ(desk.Saves().front(), (NoviceDesk::Save{3, 9999, 0, 1}));
    EXPECT_EQ(desk.Saved().at(3), 9999);

    // Cancelling every guide sends 9999 for each group the progress named, the table's lacking
    // ones included; a reset sends step 0 for each table group.
    Progress({{77, 1}});
    Say(NotificationConstant::CANCEL_ALL_NOVICE);
    Say(NotificationConstant::RESET_NOVICE);
    // One save from the skip, five from the cancel (table groups 1 to 4 and 77) and four from the
    // reset make ten.
    ASSERT_TRUE(FramesUntil([&] { return desk.Saves().size() >= 1 + 5 + 4; }));
    const std::vector<NoviceDesk::Save> saves = desk.Saves();
    EXPECT_NE(std::find(saves.begin(), saves.end(), NoviceDesk::Save{77, 9999, 0, 0}), saves.end());
    EXPECT_NE(std::find(saves.begin(), saves.end(), NoviceDesk::Save{4, 0, 0, 0}), saves.end());
}

}  // namespace
