// Dead companions on the manual clock, with the requests the realm hears: the dead list and its
// replacements, the count-down, no revival asked while the hero lies dead, then the expired records
// asked for last first; and the request bytes of battle, line-up, priority and rename.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/companions/model/TovanMessage.h"
#include "features/companions/model/TovanProxy.h"
#include "world/HeroFixture.h"
#include "world/characters/CharacterFms.h"

namespace {

using Message::TovanMessage;
using Bytes = std::vector<std::uint8_t>;

// Filters what Sent returns, so other traffic does not disturb the comparisons. Both ends of the
// range count.
bool IsCompanionRequest(std::int32_t id) { return id >= 19101 && id <= 19133; }

class TovanRevivalRoadTest : public HeroFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the next line needs its facade, and model()
        // dereferences TovanProxy::Current() without a null check, so the proxy must be registered
        // before a test touches it.
        HeroFixture::SetUp();
        facade.RegisterProxy(std::make_unique<TovanProxy>());
    }
    TovanProxy& model() { return *TovanProxy::Current(); }

    // 19122: companion `id` (little-endian int64), then its seconds.
    void Dead(std::uint16_t id, std::uint8_t seconds) {
        // The low byte goes first: 5001 is 0x1389 and travels as 0x89, 0x13. Six zero bytes fill
        // the int64, then one byte holds the seconds.
        ByteArray msg =
            ByteArray::Create(Bytes{static_cast<std::uint8_t>(id & 0xFF), static_cast<std::uint8_t>(id >> 8),
                                    0, 0, 0, 0, 0, 0, seconds});
        TovanMessage::HeroDead(msg);
    }
    std::vector<realm::Bytes> Sent() { return loopback.UntilMarker(&IsCompanionRequest); }
    // One frame of the model's per-frame work.
    void Tick(double seconds) {
        // The clock moves before the model looks at it, so Update sees records that expire within
        // this very step.
        Frame(seconds);
        model().Update();
    }
};

TEST_F(TovanRevivalRoadTest, TwoDeathsOfOneCompanionKeepOneRecordRestartedByTheSecond) {
    Dead(5001, 30);  // companion 5001
    // Leaves 20 of the first 30 seconds. The second report must overwrite the time, not add a
    // record.
    Tick(10);
    Dead(5001, 20);
    ASSERT_EQ(model().tovanDeadInfoList.size(), 1u);
    EXPECT_EQ(model().tovanDeadInfoList[0].time, 20);

    TovanVO vo;
    vo.id = 5001;
    // The fresh vo carries nothing but the id, so its dead time has to come from the model's
    // record. 20 - 7.3 = 12.7, and the fraction is cut off.
    Tick(7.3);
    EXPECT_EQ(vo.GetDeadTime(), 12) << "12.7 s left";
    Tick(13);
    EXPECT_EQ(vo.GetDeadTime(), 0) << "run out, whether or not the check took it away yet";
}

TEST_F(TovanRevivalRoadTest, ADeathReportAndARevivalTellTheHudAndAnIdOfZeroTellsNothing) {
    Dead(0, 30);
    EXPECT_TRUE(model().tovanDeadInfoList.empty());
    Dead(5001, 0);
    EXPECT_TRUE(model().tovanDeadInfoList.empty());
    Dead(5001, 30);
    Dead(5001, 0);
    EXPECT_TRUE(model().tovanDeadInfoList.empty()) << "seconds 0: it lives again";

    // A dead list replaces the records; an empty one leaves them.
    ByteArray two =
        ByteArray::Create(Bytes{0x02, 0x89, 0x13, 0, 0, 0, 0, 0, 0, 5, 0x8A, 0x13, 0, 0, 0, 0, 0, 0, 9});
    // A count byte of 2, then nine bytes each: 5001 with 5 seconds and 5002 with 9.
    TovanMessage::HeroGetReliveList(two);
    ASSERT_EQ(model().tovanDeadInfoList.size(), 2u);
    ByteArray none = ByteArray::Create(Bytes{0x00});
    TovanMessage::HeroGetReliveList(none);
    EXPECT_EQ(model().tovanDeadInfoList.size(), 2u);
}

TEST_F(TovanRevivalRoadTest, NoRevivalIsAskedWhileTheHeroLiesDeadThenTheExpiredLastFirst) {
    Hero& hero = MakeHero({1, 0, -6}, 0);
    controller->setHero(&hero);
    Frame(0.1);
    hero.fms->changeStatus(CharacterStatusType::DIE, true);
    ASSERT_EQ(hero.fms->currentStatus(), CharacterStatusType::DIE);

    Dead(5001, 2);  // 5001
    Dead(5002, 1);  // 5002
    // Both times, 2 and 1, are over after 3 seconds, so what holds the requests back is the hero's
    // DIE status alone.
    Tick(3);
    Tick(0.1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(model().tovanDeadInfoList.size(), 2u);

    hero.fms->changeStatus(CharacterStatusType::IDLE, true);
    Tick(0.1);
    EXPECT_TRUE(model().tovanDeadInfoList.empty());
    // 0xB3, 0x4A is 19123, low byte first, followed by the id. 5002 was recorded last and is asked
    // for first.
    EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{{0xB3, 0x4A, 0x8A, 0x13, 0, 0, 0, 0, 0, 0},
                                                 {0xB3, 0x4A, 0x89, 0x13, 0, 0, 0, 0, 0, 0}}));
    Tick(0.1);
    EXPECT_TRUE(Sent().empty()) << "a removed record asks once";
}

TEST_F(TovanRevivalRoadTest, RequestsTravelAsTheServerReadsThem) {
    model().RequestHeroSetIsFight(5001);
    model().RequestHeroLineUp({{0, 5002}, {1, 5001}, {2, 0}});
    model().RequestHeroLineUp({{0, 5002}, {1, 5001}});  // not three positions: not sent
    model().RequestHeroSetPriority(2);
    model().RequestHeroChangeName(5001, "云中鹤");
    // The returned list is dropped. The call is here to let the requests reach the server side
    // before the raw stream is read.
    Sent();
    const Bytes stream = loopback.server.ReceivedStream();
    // Each frame opens with a big-endian length that counts the bytes after it, while ids and
    // values are little-endian. The rename has 0x15 = 21: two for the request id, eight for the
    // companion, two for the text length and nine of UTF-8. A sent two-entry line-up would show up
    // between 19117 and 19120.
    const Bytes expected = {
        0x00, 0x00, 0x00, 0x0A, 0xAF, 0x4A, 0x89, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 19119
        0x00, 0x00, 0x00, 0x1A, 0xAD, 0x4A, 0x8A, 0x13, 0,    0,    0,    0,    0,    0,
        0x89, 0x13, 0,    0,    0,    0,    0,    0,                                         // 19117
        0,    0,    0,    0,    0,    0,    0,    0,                                         //
        0x00, 0x00, 0x00, 0x03, 0xB0, 0x4A, 0x02,                                            // 19120
        0x00, 0x00, 0x00, 0x15, 0xA8, 0x4A, 0x89, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 19112
        0x09, 0x00, 0xE4, 0xBA, 0x91, 0xE4, 0xB8, 0xAD, 0xE9, 0xB9, 0xA4,
    };
    // Guards the iterator arithmetic below. Just the front is compared, as more bytes may follow
    // the expected frames.
    ASSERT_GE(stream.size(), expected.size());
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

}  // namespace
