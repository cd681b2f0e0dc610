// The personal card (6010) fed as literal bytes: every field in its place, the card handed to the
// mentorship once, and a message that ends before a field handing nothing.

#include "features/circle/CircleMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/net/CommandManager.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "features/circle/CircleSeams.h"
#include "features/circle/PersonalInfoVO.h"

namespace {

using Message::CircleMessage;

// Role 7002, level 33, clan 2, gender 2, certificate 300, sign "c", no title, born "1990.1.2",
// guild "天下", head "h", no home town, city, mate or former name, server "S1", no thanks, tags
// "a_b", popularity 5, 1 this week, no star coins, server 7, name "乙".
std::vector<std::uint8_t> Card() {
    return {0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,            // roleId
            0x21, 0x02, 0x02, 0xAC, 0x02,                              // level .. certificate
            0x01, 0x00, 'c',                                           // constel
            0x00, 0x00,                                                // appelation
            0x08, 0x00, '1',  '9',  '9',  '0',  '.',  '1',  '.', '2',  // birthday
            0x06, 0x00, 0xE5, 0xA4, 0xA9, 0xE4, 0xB8, 0x8B,            // gang
            0x01, 0x00, 'h',                                           // headUrl
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,            // homeTown .. oldName
            0x02, 0x00, 'S',  '1',                                     // serverName
            0x00, 0x00,                                                // thanksWords
            0x03, 0x00, 'a',  '_',  'b',                               // tags
            0x05, 0x01, 0x00, 0x07,                                    // degrees, coins, serverId
            0x03, 0x00, 0xE4, 0xB9, 0x99};                             // name
}

class CircleMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        seams.Set(CircleSeams::Instance().updateTSInfo,
                  [this](const PersonalInfoVO& record) { handed.push_back(record); });
    }
    void TearDown() override { TestReset::All(); }
    static void Feed(std::vector<std::uint8_t> bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        CircleMessage::GetCircleData(msg);
    }

    SeamOverride seams;
    std::vector<PersonalInfoVO> handed;
};

TEST_F(CircleMessageTest, ThePersonalCardIsReadInWireOrderAndHandedToTheMentorship) {
    Feed(Card());
    ASSERT_EQ(handed.size(), 1u);
    const PersonalInfoVO& card = handed[0];
    EXPECT_EQ(card.roleId, 7002);
    EXPECT_EQ(card.level, 33);
    EXPECT_EQ(card.clan, 2);
    EXPECT_EQ(card.gender, 2);
    EXPECT_EQ(card.certificate, 300);
    EXPECT_EQ(card.constel, "c");
    EXPECT_EQ(card.appelation, "");
    EXPECT_EQ(card.birthday, "1990.1.2");
    EXPECT_EQ(card.gang, "天下");
    EXPECT_EQ(card.headUrl, "h");
    EXPECT_EQ(card.homeTown, "");
    EXPECT_EQ(card.liveCity, "");
    EXPECT_EQ(card.mate, "");
    EXPECT_EQ(card.oldName, "");
    EXPECT_EQ(card.serverName, "S1");
    EXPECT_EQ(card.thanksWords, "");
    EXPECT_EQ(card.tags, "a_b");
    EXPECT_EQ(card.popularDegree, 5);
    EXPECT_EQ(card.weeklyPopDegree, 1);
    EXPECT_EQ(card.starCoin, 0);
    EXPECT_EQ(card.serverId, 7);
    EXPECT_EQ(card.name, "乙");
    EXPECT_EQ(card.presentSlot, "") << "not on the wire";

    // Every card is handed on, whoever it is about.
    std::vector<std::uint8_t> other = Card();
    other[0] = 0x5B;
    Feed(other);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].roleId, 7003);
}

TEST_F(CircleMessageTest, ACardCutShortBeforeAFieldHandsNothing) {
    // Cut inside the role id, after it, inside the birthday's count, before the server id and
    // before the name's count. (A text cut inside its bytes reads what remains, the byte array's
    // rule for every message.)
    const std::vector<std::uint8_t> card = Card();
    for (const std::size_t keep : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{19},
                                   card.size() - 6, card.size() - 5}) {
        SCOPED_TRACE(keep);
        EXPECT_THROW(
            Feed(std::vector<std::uint8_t>(card.begin(), card.begin() + static_cast<std::ptrdiff_t>(keep))),
            std::exception);
    }
    EXPECT_TRUE(handed.empty());
}

TEST_F(CircleMessageTest, TheDecoderAnswersTheCardsCommand) {
    CommandManager table;
    CircleMessage::RegisterDecoders(table);
    ASSERT_TRUE(table.Contains(6010));
    ByteArray msg = ByteArray::Create(Card());
    table.Find(6010)(msg);
    EXPECT_EQ(handed.size(), 1u);
}

}  // namespace
