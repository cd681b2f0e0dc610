// The marriage record and what it answers, the couple-task check and opening, divorce results and
// the couple line's distance band.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/marriage/MarriageFixture.h"
#include "features/marriage/MarryMessage.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class MarryProxyTest : public MarriageTest {
protected:
    void SetUp() override {
        MarriageTest::SetUp();
        // Names() is compared with whole lists below, so a notification added here can turn up in
        // tests that expect an exact list or an empty one.
        Listen({N::MARRY_REFRESH_MARRY_TIME, N::MARRY_DIVORCE_VIEW_SHOW, N::MARRY_DIVORCE_AGREE_RECEIVE,
                N::MARRY_OPEN_MARRYTASK_SURE_VIEW, N::MARRY_AGREE_TASK, N::MARRY_SHOW_DES_VIEW,
                N::MARRY_SHOW_SCORE});
        // Row 343 holds the couple line's band, lower bound first: 5 and 15.
        WriteTables({{"SystemParam", Records(R"(<R id="343" name="" param="5|15"/>)")}});
    }
    static void Feed(void (*decoder)(ByteArray&), Bytes bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }
};

TEST_F(MarryProxyTest, AnUnmarriedRecordKeepsItsDefaultsAndIsNobodysLover) {
    // A record that is not married ends after its flag; one byte has to be a complete message.
    Feed(&Message::MarryMessage::PersonalMarryMessage, {0x00});
    ASSERT_TRUE(marry().m_pmv);
    EXPECT_FALSE(marry().m_pmv->IsMarried);
    EXPECT_EQ(marry().m_pmv->LoverRoleId, -1);
    EXPECT_EQ(marry().m_pmv->Step, -1);
    EXPECT_EQ(Names(), (std::vector<std::string>{N::MARRY_REFRESH_MARRY_TIME}));
    // Role -1 equals the default LoverRoleId, so comparing ids alone would make it the spouse of
    // every unmarried player. The married state has to be checked as well.
    for (std::int64_t role : {std::int64_t{-1}, std::int64_t{0}, kLover})
        EXPECT_FALSE(marry().CheckIsLover(role));
    EXPECT_FALSE(marry().CheckIfMarry());
}

TEST_F(MarryProxyTest, AMarriedRecordReadsEveryFieldInWireOrder) {
    // Numbers are little-endian, and each string starts with a two-byte length counted in bytes:
    // the two characters of the name take 6. The time bytes 0x10 0x27 make 0x2710, which is 10000.
    // The whole message is 43 bytes, and a field read with the wrong width shifts all those after
    // it.
    Feed(&Message::MarryMessage::PersonalMarryMessage,
         {0x01,                                            // married
          0x07, 0,    0,    0,    0,    0,    0,    0,     // lover 7
          0x06, 0x00, 0xE9, 0x83, 0x8E, 0xE5, 0x90, 0x9B,  // "郎君"
          0x06, 0,    0,    0,                             // step 6
          0x02, 0x00, 'a',  'b',                           // vows
          0x10, 0x27, 0,    0,    0,    0,    0,    0,     // time 10000
          0x03, 0x00, '1',  '2',  '3',                     // gifts
          0x04, 0,    0,    0,                             // lover clan 4
          0x01});                                          // paraded
    const PersonalMarryVO& record = *marry().m_pmv;
    EXPECT_TRUE(record.IsMarried);
    EXPECT_EQ(record.LoverRoleId, 7);
    EXPECT_EQ(record.LoverRoleName, "郎君");
    EXPECT_EQ(record.Step, 6);
    EXPECT_EQ(record.MarryWords, "ab");
    EXPECT_EQ(record.time, 10000);
    EXPECT_EQ(record.giftType, "123");
    EXPECT_EQ(record.LoverClan, 4);
    EXPECT_EQ(record.demonstrationed, 1);
}

TEST_F(MarryProxyTest, TheLoverCountsFromStepTwo) {
    EXPECT_FALSE(marry().CheckIsLover(kLover)) << "no record yet";
    // The married flag is true in every row, so the step alone decides: 1 is still refused and 2
    // is accepted. Both checks have to agree on that border.
    const struct Case {
        std::int32_t step;
        bool lover;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, true}, {6, true}};
    for (const Case& c : cases) {
        GiveRecord(true, c.step);
        EXPECT_EQ(marry().CheckIsLover(kLover), c.lover) << c.step;
        EXPECT_EQ(marry().CheckIfMarry(), c.lover) << c.step;
        EXPECT_FALSE(marry().CheckIsLover(kLover + 1)) << c.step;
    }
}

TEST_F(MarryProxyTest, TheCoupleTaskCheckRefusesInOrder) {
    EXPECT_FALSE(marry().CheckIfCanGetTask());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前未婚状态不可开启任务！"}));
    // Apart from the missing team, each row breaks one condition and meets the others, so the tip
    // tells which check refused. The three-member row, for instance, has the player as captain and
    // the spouse present.
    const struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string tip;
    } cases[] = {
        {"no team", [] { TeamProxy::Current()->m_MyTeam.reset(); }, "请先与婚配目标组队！"},
        {"not captain", [this] { GiveCouple(false); }, "需要队长点击申请！"},
        {"three members",
         [this] {
             GiveTeam({Mate(kSelf, "我", true, true), Mate(kLover, "郎君", false, false),
                       Mate(9, "路人", false, false)});
         },
         "只可结婚双方两人开启任务！"},
        {"another partner", [this] { GiveCouple(true, 9); }, "需要与婚配对象一起组队！"},
    };
    // The record stays the same for all rows; only the team changes, which gets each of them past
    // the unmarried refusal above.
    GiveRecord(true, 6);
    for (const Case& c : cases) {
        Clear();
        c.arrange();
        EXPECT_FALSE(marry().CheckIfCanGetTask()) << c.what;
        // Exactly one tip is expected, so the check has to stop at its first refusal.
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.what;
    }
    Clear();
    GiveCouple(true);
    ASSERT_TRUE(marry().CheckIfCanGetTask());
    EXPECT_TRUE(Tips().empty());
    ASSERT_TRUE(marry().m_mmv);
    // The player fills the husband fields here and the partner the wife fields, the reverse of the
    // couple the wedding confirmation builds. Code that takes one of these records must not assume
    // the order of the other.
    EXPECT_EQ(marry().m_mmv->HusbandId, kSelf);
    EXPECT_EQ(marry().m_mmv->HusbandSex, 2);
    EXPECT_EQ(marry().m_mmv->WifeId, kLover);
    EXPECT_EQ(marry().m_mmv->WifeName, "郎君");
    EXPECT_EQ(marry().m_mmv->WifeLv, 45);
}

TEST_F(MarryProxyTest, DivorceResultsAndTheirWindow) {
    // Result 1 is success and 2 a refusal; type 1 is by agreement and 2 forced. Only a forced
    // success ends the marriage at once. An agreed success just opens the window, so IsMarried
    // stays true. Other values leave everything as it was, without a tip.
    const struct Case {
        const char* what;
        bool married;
        std::int32_t sucess, type;
        std::vector<std::string> tips;
        std::vector<std::string> names;
        bool couple;
        bool stillMarried;
    } cases[] = {
        {"forced done", true, 1, 2, {"强制离婚成功！"}, {}, false, false},
        {"agreed started", true, 1, 1, {}, {N::MARRY_DIVORCE_VIEW_SHOW}, true, true},
        // Without a marriage the window opens with no couple: no heads, answers only logged.
        {"agreed while unmarried", false, 1, 1, {}, {N::MARRY_DIVORCE_VIEW_SHOW}, false, false},
        {"forced refused", true, 2, 2, {"强制离婚条件不足！"}, {}, false, true},
        {"agreed refused", true, 2, 1, {"协议离婚条件不足！"}, {}, false, true},
        {"odd type", true, 1, 3, {}, {}, false, true},
        {"odd result", true, 3, 1, {}, {}, false, true},
    };
    for (const Case& c : cases) {
        GiveCouple(true);
        GiveRecord(c.married, 6);
        // The couple left by the "agreed started" row would otherwise still be there in the next
        // row, which expects none.
        marry().m_mlv.reset();
        Clear();
        marry().ReceiveDivorceResult(c.sucess, c.type);
        EXPECT_EQ(Tips(), c.tips) << c.what;
        EXPECT_EQ(Names(), c.names) << c.what;
        EXPECT_EQ(marry().m_mlv != nullptr, c.couple) << c.what;
        // The record is read without a null check: GiveRecord creates one even for the row that is
        // not married.
        EXPECT_EQ(marry().m_pmv->IsMarried, c.stillMarried) << c.what;
    }
    // The divorce partner must be the spouse.
    GiveCouple(true, 9);
    // The record names kLover while the team holds role 9, so the agreed divorce stops at a tip
    // and its window stays closed.
    GiveRecord(true, 6);
    Clear();
    marry().ReceiveDivorceResult(1, 1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"需要与离婚的对象一起组队！"}));
    EXPECT_TRUE(Names().empty());
    // A forced divorce with no record yet changes nothing and does not fail.
    Listen({});
    // With m_pmv null there is no married flag to clear, and the call must not create a record to
    // hold one. ClearMarried below has to bear the same state when called directly.
    marry().ReceiveDivorceResult(1, 2);
    EXPECT_FALSE(marry().m_pmv);
    marry().ClearMarried();
}

TEST_F(MarryProxyTest, TheCoupleTaskOpeningNeedsTheSpouseInTheTeam) {
    marry().ReceiveOpenMarryTask();
    EXPECT_TRUE(Names().empty()) << "no team";
    // The player does not lead this team. Opening the task accepts that, while CheckIfCanGetTask
    // would refuse.
    GiveCouple(false);
    marry().ReceiveOpenMarryTask();
    EXPECT_EQ(Names(), (std::vector<std::string>{N::MARRY_OPEN_MARRYTASK_SURE_VIEW})) << "unmarried";
    // Without a marriage the view is still announced, but no couple is prepared, so whatever
    // handles it must cope with a null m_mmv.
    EXPECT_FALSE(marry().m_mmv);
    GiveRecord(true, 6);
    Clear();
    marry().ReceiveOpenMarryTask();
    EXPECT_EQ(Names(), (std::vector<std::string>{N::MARRY_OPEN_MARRYTASK_SURE_VIEW}));
    ASSERT_TRUE(marry().m_mmv);
    EXPECT_EQ(marry().m_mmv->WifeId, kLover);
    GiveCouple(false, 9);
    Clear();
    marry().ReceiveOpenMarryTask();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"需要与婚配对象一起组队！"}));
    EXPECT_TRUE(Names().empty());
    // A team where the player is neither of the first two members finds no partner.
    GiveTeam({Mate(8, "甲", false, true), Mate(9, "乙", false, false), Mate(kSelf, "我", true, false)});
    Clear();
    marry().ReceiveOpenMarryTask();
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(MarryProxyTest, TaskFinishReportsFromThePartnerOnly) {
    // The player's own name suppresses the report. For the partner, round 0 reports one task and
    // round 1 all of them. Any other round, such as 5, still shows a tip with an empty text, so
    // the list holds one empty string and is not itself empty.
    const struct Case {
        std::string name;
        std::int32_t round;
        std::vector<std::string> tips;
    } cases[] = {
        {"我", 0, {}},
        {"郎君", 0, {"对方已完成了一环任务!"}},
        {"郎君", 1, {"对方已完成约定全部任务!"}},
        {"郎君", 5, {""}},
    };
    for (const Case& c : cases) {
        Clear();
        marry().ReceiveTaskFinish(c.name, c.round);
        EXPECT_EQ(Tips(), c.tips) << c.name << c.round;
    }
}

TEST_F(MarryProxyTest, TheDistanceBandWarnsAtItsEdgesAndLetsGoAboveIt) {
    // Both bounds are inclusive for the warning: 5 and 15 warn and keep the line, 4 keeps it
    // quietly, and 16 drops it without a warning.
    const struct Case {
        std::int32_t distance;
        bool line;
        bool warned;
    } cases[] = {{4, true, false}, {5, true, true}, {10, true, true}, {15, true, true}, {16, false, false}};
    for (const Case& c : cases) {
        Clear();
        marry().ReceiveDistance(c.distance, kSelf, kLover);
        EXPECT_EQ(marry().m_doLine, c.line) << c.distance;
        EXPECT_EQ(Tips().size(), c.warned ? 1u : 0u) << c.distance;
        if (c.warned) {
            EXPECT_EQ(Tips().front(), "夫妻距离过远，连线就要断了！");
        }
        // Neither spouse stands in a scene here: no line is drawn.
        EXPECT_FALSE(marry().m_marryLine) << c.distance;
    }
    EXPECT_EQ(marry().MinDistance, 5);
    EXPECT_EQ(marry().MaxDistance, 15);
    // The per-login reset keeps the band, the task step and the last wish for a line.
    marry().ReceiveTaskStep(2);
    GiveRecord(true, 6);
    marry().Reset();
    EXPECT_FALSE(marry().m_pmv);
    EXPECT_EQ(marry().MaxDistance, 15);
    EXPECT_EQ(marry().m_taskStep, 2);
}

TEST_F(MarryProxyTest, TheTaskAndDivorceMessagesHandTheirValuesOn) {
    // The divorce answer is four bytes wide, while the task answer in MarryTaskSure below is a
    // single byte after the same eight-byte role id.
    Feed(&Message::MarryMessage::MarryDivorceAgree, {0x07, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0});
    ASSERT_TRUE(marry().m_av);
    EXPECT_EQ(marry().m_av->RoleId, 7);
    EXPECT_EQ(marry().m_av->IsAgree, 2);
    Feed(&Message::MarryMessage::MarryTaskInfo, {0x03});
    EXPECT_EQ(marry().m_taskStep, 3);
    Feed(&Message::MarryMessage::MarryTaskSure, {0x07, 0, 0, 0, 0, 0, 0, 0, 0x01});
    Feed(&Message::MarryMessage::MarryEnter, {});
    // The score is a variable-length number with seven bits to a byte, lowest first: 0xAC gives 44
    // and 0x02 gives 2 * 128, together 300.
    Feed(&Message::MarryMessage::ShowMarryRaidScore, {0xAC, 0x02});
    const std::vector<host::Notification>& heard = capture->Heard();
    // Five messages were fed but four notifications are heard: MarryTaskInfo only stores its step.
    // The indexes below therefore skip it.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].Name(), N::MARRY_DIVORCE_AGREE_RECEIVE);
    ASSERT_TRUE(heard[1].BodyAs<AgreeVO>());
    EXPECT_EQ(heard[1].BodyAs<AgreeVO>()->RoleId, 7);
    EXPECT_EQ(heard[1].BodyAs<AgreeVO>()->IsAgree, 1);
    EXPECT_EQ(heard[2].Name(), N::MARRY_SHOW_DES_VIEW);
    // The body is checked for its type before it is dereferenced; an ASSERT is needed because an
    // EXPECT would carry on into the next line.
    ASSERT_TRUE(heard[3].BodyAs<std::int32_t>());
    EXPECT_EQ(*heard[3].BodyAs<std::int32_t>(), 300);
}

TEST_F(MarryProxyTest, AMessageThatEndsEarlyChangesNothing) {
    GiveRecord(true, 6);
    Clear();
    // The flag says married, but only three of the lover id's eight bytes follow.
    ByteArray cut = ByteArray::Create(Bytes{0x01, 0x07, 0, 0});
    EXPECT_ANY_THROW(Message::MarryMessage::PersonalMarryMessage(cut));
    // The old step survives, so the decoder has to read the whole message before it replaces the
    // record or notifies anyone.
    EXPECT_EQ(marry().m_pmv->Step, 6);
    EXPECT_TRUE(Names().empty());
}

}  // namespace
