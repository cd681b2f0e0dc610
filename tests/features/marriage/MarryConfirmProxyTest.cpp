// The wedding confirmation's state: the couple taken from the team once per step, the vow
// options, the parameters and the rose tips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/marriage/MarriageFixture.h"
#include "features/marriage/confirm/MarryConfirmMessage.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// 202 rows before the vows, which the confirmation finds by their place in the table.
std::string ParamRows(const std::string& vows) {
    std::string rows =
        R"(<R id="190" name="" param="30|99|52000|100000|0|201020|30|10|45|10|100|0|10|1980|30|60|100|1800|300|104013|104014"/>)"
        R"(<R id="204" name="" param="2101|2102|2103|2104|2105|2106"/>)";
    // The 200 fillers, ids 1000 to 1199, follow rows 190 and 204, so the vow row lands at
    // zero-based index 202. Adding or dropping a row here moves it, and the vow tests then read
    // another row.
    for (int id = 1000; id < 1200; ++id)
        rows += "<R id=\"" + std::to_string(id) + "\" name=\"\" param=\"0\"/>";
    // Id 7 is lower than the ids before it, so sorting the table by id would move the vows to the
    // front.
    return rows + R"(<R id="7" name="" param=")" + vows + R"("/>)";
}

class MarryConfirmProxyTest : public MarriageTest {
protected:
    void SetUp() override {
        MarriageTest::SetUp();
        Listen({N::MARRY_CONFIRM_RECEIVE_AGREE, N::MARRY_CONFIRM_RECEIVE_LOVER_LEAVE});
        // The first option has four lines and the second five, so the cut to four lines shows in
        // the second only.
        WriteTables({{"SystemParam", Records(ParamRows("一；二；三；四|甲；乙；丙；丁；戊"))},
                     {"NewItem", Records(R"(<R id="104012" name="玫瑰" getWay="3"/>)")}});
    }
    static void Feed(void (*decoder)(ByteArray&), Bytes bytes) {
        // The decoder takes a non-const reference and so cannot bind to a temporary; the message
        // needs a name.
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }
    // 23102 from role 7: step, answer, no text.
    static Bytes Affirm(std::uint8_t step, std::uint8_t agree) {
        // Little-endian: eight bytes of role id, four of step, four of answer, then a two-byte
        // text length of 0.
        return {0x07, 0, 0, 0, 0, 0, 0, 0, step, 0, 0, 0, agree, 0, 0, 0, 0x00, 0x00};
    }
};

TEST_F(MarryConfirmProxyTest, TheCoupleIsTakenFromTheTeamOncePerStep) {
    GiveCouple(true);
    Feed(&Message::MarryConfirmMessage::MarryAffirm, Affirm(1, 2));
    ASSERT_TRUE(confirm().m_mlv);
    // The other member is the husband, the player the wife, whoever leads.
    EXPECT_EQ(confirm().m_mlv->HusbandId, kLover);
    EXPECT_EQ(confirm().m_mlv->HusbandName, "郎君");
    EXPECT_EQ(confirm().m_mlv->HusbandClan, 1);
    EXPECT_EQ(confirm().m_mlv->HusbandLv, 45);
    EXPECT_EQ(confirm().m_mlv->HusbandSex, 0) << "sex and agreement keep their defaults";
    EXPECT_EQ(confirm().m_mlv->WifeId, kSelf);
    EXPECT_EQ(confirm().m_mlv->WifeLv, 40);
    ASSERT_TRUE(confirm().m_curAgree);
    EXPECT_EQ(confirm().m_curAgree->Step, 1);
    EXPECT_EQ(confirm().m_curAgree->RoleId, 7);
    EXPECT_EQ(confirm().m_curAgree->IsAgree, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{N::MARRY_CONFIRM_RECEIVE_AGREE}));

    // A second answer of the same step keeps the couple; the next step rebuilds it.
    const std::shared_ptr<MarryListVO> first = confirm().m_mlv;
    // A different partner makes a rebuild visible: role 9 would replace kLover as the husband.
    GiveTeam({Mate(9, "路人", false, true), Mate(kSelf, "我", true, false)});
    Feed(&Message::MarryConfirmMessage::MarryAffirm, Affirm(1, 2));
    // Comparing the pointers proves that the object itself was kept; a rebuild with equal values
    // would fail here too.
    EXPECT_EQ(confirm().m_mlv, first);
    Feed(&Message::MarryConfirmMessage::MarryAffirm, Affirm(2, 2));
    EXPECT_EQ(confirm().m_mlv->HusbandId, 9);
    EXPECT_EQ(confirm().m_mlv->WifeId, kSelf);
    // After a reset the first answer rebuilds it whatever its step.
    confirm().Reset();
    EXPECT_FALSE(confirm().m_curAgree);
    GiveCouple(false);
    // Step 0 is the delicate value: if the reset merely put a remembered step back to 0, this
    // answer would pass for a repeat and build no couple.
    Feed(&Message::MarryConfirmMessage::MarryAffirm, Affirm(0, 0));
    EXPECT_EQ(confirm().m_mlv->HusbandId, kLover);
}

TEST_F(MarryConfirmProxyTest, WithoutTheTeamTheCoupleIsEmpty) {
    // SetMembers is called directly, with no message before it. It still has to create the record,
    // with -1 for both ids, so that readers need not expect a null couple.
    confirm().SetMembers();
    ASSERT_TRUE(confirm().m_mlv);
    EXPECT_EQ(confirm().m_mlv->HusbandId, -1);
    EXPECT_EQ(confirm().m_mlv->WifeId, -1);
    // Two members are not enough: the player is neither of them, so no husband is taken from the
    // team.
    GiveTeam({Mate(8, "甲", false, true), Mate(9, "乙", false, false)});
    confirm().SetMembers();
    EXPECT_EQ(confirm().m_mlv->HusbandId, -1);
}

TEST_F(MarryConfirmProxyTest, TheVowOptionsAreBuiltOnceAndAgainAfterAReset) {
    confirm().InitData();
    ASSERT_EQ(confirm().m_wordsList.size(), 2u);
    EXPECT_EQ(confirm().m_wordsList.at(1), (std::vector<std::string>{"一", "二", "三", "四"}));
    EXPECT_EQ(confirm().VowText(1), "一；二；三；四");
    // Five lines: the text carries the four the screen shows.
    EXPECT_EQ(confirm().VowText(2), "甲；乙；丙；丁");
    // An option number with no entry gives an empty text instead of an exception.
    EXPECT_EQ(confirm().VowText(3), "");

    WriteTables({{"SystemParam", Records(ParamRows("子；丑；寅；卯"))}});
    // The tables already loaded have to be dropped after the new file is written. Otherwise the
    // old rows could still be served, and the size of 2 below would not prove that CreateMapping
    // kept its list.
    StaticDataManager::ResetForTests();
    confirm().CreateMapping();
    EXPECT_EQ(confirm().m_wordsList.size(), 2u) << "built once";
    confirm().Reset();
    EXPECT_TRUE(confirm().m_wordsList.empty());
    confirm().CreateMapping();
    ASSERT_EQ(confirm().m_wordsList.size(), 1u);
    EXPECT_EQ(confirm().m_wordsList.at(1).front(), "子");
}

TEST_F(MarryConfirmProxyTest, ParametersDressesAndGuestTexts) {
    const MarryParamVO& params = confirm().MPV();
    EXPECT_EQ(params.LevelLimit, 30);
    EXPECT_EQ(params.MarryCostCoin, 52000);
    EXPECT_EQ(params.CandyItemId, 104013);
    // The row does hold a 21st number, 104014, but this reader stops after twenty, so the field
    // keeps its default.
    EXPECT_EQ(params.YanHuaItemId, 0);
    EXPECT_EQ(confirm().getDress(1), 2101);
    EXPECT_EQ(confirm().getDress(6), 2106);
    // The row lists six dresses, so career 7 has none. getDress turns that into 0, where
    // MarryParams::Dress returns an empty optional.
    EXPECT_EQ(confirm().getDress(7), 0);

    EXPECT_EQ(MarryConfirmProxy::GuestText({}), "");
    EXPECT_EQ(MarryConfirmProxy::GuestText({7003}), "7003");
    EXPECT_EQ(MarryConfirmProxy::GuestText({7003, 7004}), "7003|7004");

    // Malformed, the parameters read as defaults rather than half a record.
    WriteTables({{"SystemParam", Records(R"(<R id="190" name="" param="30|99"/>)")}});
    StaticDataManager::ResetForTests();
    // The proxy is not reset before this call, so MPV has to go back to the table instead of
    // answering from its first reading. Call it again here; the reference taken above belongs to
    // the earlier reading.
    EXPECT_EQ(confirm().MPV().LevelLimit, 0);
}

TEST_F(MarryConfirmProxyTest, TheRoseTipsAndThePartnerLeaving) {
    // Both messages carry just a four-byte count, here 3, which goes into the tip's text. They
    // differ only in the sentence shown.
    Feed(&Message::MarryConfirmMessage::MarryUseRole, {0x03, 0, 0, 0});
    Feed(&Message::MarryConfirmMessage::MarryShouldUseRole, {0x03, 0, 0, 0});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"已使用您背包内的3朵玫瑰增加好友度，请继续结婚！",
                                                "好友度不足，还需赠送3朵玫瑰!"}));
    Feed(&Message::MarryConfirmMessage::LoverLeave, {});
    // The list holds a single name, so neither rose message announced an answer or a departure.
    EXPECT_EQ(Names(), (std::vector<std::string>{N::MARRY_CONFIRM_RECEIVE_LOVER_LEAVE}));
}

}  // namespace
