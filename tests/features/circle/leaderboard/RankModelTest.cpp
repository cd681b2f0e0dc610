// The leaderboard model: the answer read from literal bytes, every answer replacing the last, a
// logout keeping it, a cut answer refused whole, and the request on the wire, also as the screen
// sends it through its command.

#include <gtest/gtest.h>

#include <vector>

#include "core/model/DataModelManager.h"
#include "core/wire/ByteArray.h"
#include "features/circle/leaderboard/RankCommand.h"
#include "features/circle/leaderboard/RankMessage.h"
#include "realm/net/Frames.h"
#include "tests/features/circle/leaderboard/RankFixture.h"
#include "world/RealmReports.h"

namespace {

using rank_test::RankTest;

// Board 1, filter 0, place 4, score 32, and one row: place 1, role 9001, camp 1, "剑圣", icon
// type 0, clan 1, level 60, sex 1, school 1, level 60, power 88000.
std::vector<std::uint8_t> OneRow() {
    // Numbers go low byte first: board, filter and place in four bytes each, the score in eight,
    // the row count in two. The row is a four-byte place followed by texts, each led by a two-byte
    // length. Lengths count UTF-8 bytes, so the two characters of the name take 06 00.
    return {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x20, 0x00,
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00,
            '9',  '0',  '0',  '1',  0x01, 0x00, '1',  0x06, 0x00, 0xE5, 0x89, 0x91, 0xE5, 0x9C,
            0xA3, 0x01, 0x00, '0',  0x01, 0x00, '1',  0x02, 0x00, '6',  '0',  0x01, 0x00, '1',
            0x01, 0x00, '1',  0x02, 0x00, '6',  '0',  0x05, 0x00, '8',  '8',  '0',  '0',  '0'};
}

class RankModelTest : public RankTest {
protected:
    // Counts over the whole test, adding each comparison as 0 or 1, so the expected number grows
    // with each accepted answer: 1 after the first, 3 after the third.
    int Updates() const {
        int count = 0;
        for (const auto& h : facade->heard) count += h.name == N::UPDATE_RANK;
        return count;
    }
};

TEST_F(RankModelTest, AnAnswerReadFromItsBytesReplacesTheLastAndSurvivesALogout) {
    ByteArray msg = ByteArray::Create(OneRow());
    Message::RankMessage::GetRankList(msg);
    const RankVO& held = Model().rankVo;
    EXPECT_EQ(held.rankId, 1);
    EXPECT_EQ(held.filterId, 0);
    EXPECT_EQ(held.myRankDescription, 4);
    EXPECT_EQ(held.myScoreDescription, 32);
    ASSERT_EQ(held.rankList.size(), 1u);
    // Refers into the held list, so it has to be read before the next answer replaces that list.
    const RankItemVO& row = held.rankList[0];
    EXPECT_EQ(row.rank, 1);
    EXPECT_EQ(row.roleId, "9001");
    EXPECT_EQ(row.camp, "1");
    EXPECT_EQ(row.name, "剑圣");
    EXPECT_EQ(row.iconType, "0");
    EXPECT_EQ(row.iconId, "1");
    EXPECT_EQ(row.level, "60");
    EXPECT_EQ(row.sex, "1");
    EXPECT_EQ(row.rankInfo2, "1");
    EXPECT_EQ(row.rankInfo3, "60");
    EXPECT_EQ(row.rankInfo4, "88000");
    EXPECT_EQ(Updates(), 1);

    // Board 24 without rows, count 0, then board 21 with a negative count: each replaces the last.
    ByteArray empty = ByteArray::Create({0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00});
    // 0x18 is board 24, and the runs of FF are -1 for both place and score. That pair must arrive
    // as -1 and not as a large unsigned number.
    Message::RankMessage::GetRankList(empty);
    EXPECT_EQ(Model().rankVo.rankId, 24);
    EXPECT_EQ(Model().rankVo.myRankDescription, -1);
    EXPECT_EQ(Model().rankVo.myScoreDescription, -1);
    EXPECT_TRUE(Model().rankVo.rankList.empty());
    // 0x15 is board 21. The closing FF FF is a count of -1 when read as signed; it has to end as
    // an empty list and not as 65535 rows or an error.
    ByteArray negative =
        ByteArray::Create({0x15, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                           0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF});
    Message::RankMessage::GetRankList(negative);
    EXPECT_EQ(Model().rankVo.rankId, 21);
    EXPECT_EQ(Model().rankVo.filterId, 2);
    EXPECT_TRUE(Model().rankVo.rankList.empty());
    EXPECT_EQ(Updates(), 3);

    // The reset stands for the logout. The last answer, board 21, has to outlive it.
    DataModelManager::ResetDataModel();
    EXPECT_EQ(Model().rankVo.rankId, 21);
}

TEST_F(RankModelTest, ACutAnswerIsRefusedAndChangesNothing) {
    ByteArray msg = ByteArray::Create(OneRow());
    Message::RankMessage::GetRankList(msg);
    std::vector<std::uint8_t> cut = OneRow();
    // Gives the cut copies another board number, so a decoder that stored fields while reading
    // would show 7 where 1 is expected below.
    cut[0] = 0x07;
    // The cuts fall inside different fields: 27 bytes end within the role id's length, 24 within
    // the row's place, 21 within the row count and 10 within the player's own place.
    for (std::size_t keep : {27, 24, 21, 10}) {
        std::vector<std::uint8_t> bytes(cut.begin(), cut.begin() + static_cast<std::ptrdiff_t>(keep));
        ByteArray part = ByteArray::Create(bytes);
        EXPECT_ANY_THROW(Message::RankMessage::GetRankList(part)) << keep;
    }
    EXPECT_EQ(Model().rankVo.rankId, 1);
    EXPECT_EQ(Model().rankVo.rankList.size(), 1u);
    EXPECT_EQ(Updates(), 1);
}

TEST_F(RankModelTest, TheRequestOnTheWireAlsoAsTheScreenSendsIt) {
    RealmReports loopback;
    loopback.Connect(*engine);
    // Keeps the payloads with the leaderboard's id 20600 and frames them for comparison. Waiting
    // for the marker makes an empty result meaningful: nothing was sent, rather than nothing
    // having arrived yet.
    const auto requests = [&loopback] {
        std::vector<realm::Bytes> sent;
        for (const realm::Bytes& payload : loopback.UntilMarker([](std::int32_t id) { return id == 20600; }))
            sent.push_back(realm::Frame(payload));
        return sent;
    };
    // The length comes high byte first and counts what follows it: 14 is two bytes of id and three
    // fields of four. The rest is low byte first: 78 50 is 0x5078, or 20600, then 25, 5 and 1.
    const realm::Bytes board25filter5{0x00, 0x00, 0x00, 0x0E, 0x78, 0x50, 0x19, 0x00, 0x00,
                                      0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    Model().sendFilterRank(FilterRankRequestVO{25, 5, 1});
    EXPECT_EQ(requests(), (std::vector<realm::Bytes>{board25filter5}));
    Model().sendFilterRank(FilterRankRequestVO{10, 2, 1});
    EXPECT_EQ(requests(),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0E, 0x78, 0x50, 0x0A, 0x00, 0x00, 0x00, 0x02,
                                          0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}}));

    // The calls above went to the proxy directly. From here FILTER_RANK is bound to the command,
    // so the request raised by opening the screen reaches the wire by itself and must give the
    // same bytes.
    facade->RegisterCommand<RankCommand>(N::FILTER_RANK);
    ASSERT_TRUE(Open(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{25, 5}));
    EXPECT_EQ(requests(), (std::vector<realm::Bytes>{board25filter5}));
    // A body that is no request sends nothing.
    Say(N::FILTER_RANK, std::int32_t{25});
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(Logged("FILTER_RANK without its request is not sent"));
    loopback.Disconnect();
}

}  // namespace
