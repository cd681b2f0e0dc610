// The guild quiz: the step counter and the record each quiz message leaves, the best players'
// names escaped, the member's result tips, the panel's count-down on the manual clock and the
// state request as the realm receives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/activity/QOVActivityProxy.h"
#include "features/guild/quiz/GuildAnswerMessage.h"
#include "features/guild/quiz/GuildAnswerView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "support/SceneOutline.h"
#include "tests/features/guild/GuildFixture.h"
#include "tests/world/RealmReports.h"

namespace {

// Feeds encoded quiz messages to the registered decoders and follows what they leave in the guild
// proxy: the step counter, the current record and the notifications sent. The static helpers build
// the message bytes, Feed delivers them, and Data reads the proxy's record afterwards. SetUp puts
// the player into a guild, because without one the messages move only the counter. Later tests
// hand the record to the count-down panel, check the panel's structure, and compare the state
// request with the bytes a loopback server receives.
class GuildQuizTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        WriteTables(
            {{"QuestionBank",
              Records(
                  R"(<R id="17" question="天下第一剑?" answer="独孤" wrongAnswer1="a" wrongAnswer2="b" wrongAnswer3="c"/>)"
                  R"(<R id="18" question="江湖何处?" answer="人心" wrongAnswer1="a" wrongAnswer2="b" wrongAnswer3="c"/>)")}});
        // The old capture is destroyed before the new one is built. A plain assignment would
        // construct the new one first, so two would be alive at once and the old one's cleanup
        // would run after the new one's setup.
        capture.reset();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::GUILD_ANSWER_UPDATE, N::GUILD_ANSWER_END, N::INTERRUPT_TASK_AUTO_EXECUTION});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<GangProxy>());
        role().roleid = kSelf;
        role().level = 40;
        Message::GuildAnswerMessage::RegisterDecoders(table);
        JoinGuild();
    }
    // Sets the guild id on the role and a valid record with the same id on the proxy. The test
    // without a guild clears only the role's id, and that alone keeps quiz records from being
    // made.
    void JoinGuild() {
        role().guildId = 5;
        gang().gangVO = std::make_shared<GangVO>();
        gang().gangVO->id = 5;
        gang().gangVO->valid = 1;
    }
    static Bytes Prepare() { return Id(24102); }
    static Bytes Start(std::uint32_t question) {
        Bytes out = Id(24103);
        Varint(out, question);
        return out;
    }
    static Bytes Reward(const std::vector<std::string>& names) {
        Bytes out = Id(24104);
        Text(out, "");
        Varint(out, static_cast<std::uint32_t>(names.size()));
        for (const std::string& name : names) Text(out, name);
        return out;
    }
    // The names are written only for a reveal step. Steps run in threes per question, so 3 and 6
    // are reveals while 4 and 5 are not; 0 is also divisible by three but means no quiz, so it is
    // excluded by hand.
    static Bytes Info(std::uint32_t step, std::uint32_t question, std::uint32_t sec,
                      const std::vector<std::string>& names = {}) {
        Bytes out = Id(24106);
        Varint(out, step);
        Varint(out, question);
        Varint(out, sec);
        if (step != 0 && step % 3 == 0) {
            Text(out, "");
            Varint(out, static_cast<std::uint32_t>(names.size()));
            for (const std::string& name : names) Text(out, name);
        }
        return out;
    }
    // The pointer is borrowed from the proxy, whose record can be replaced or dropped by a
    // message, so tests ask for it again after each Feed instead of keeping it.
    const GuildAnswerVO* Data() { return gang().guildAnswerData().get(); }
};

TEST_F(GuildQuizTest, OneQuestionThroughItsThreeSteps) {
    Feed(Prepare());
    ASSERT_NE(Data(), nullptr);
    EXPECT_EQ(gang().currentStep(), 1);
    EXPECT_EQ(Data()->content, "答题竞赛第1题，5秒后放题，答题时限60秒");
    EXPECT_FLOAT_EQ(Data()->turnLeftSec, 5.0f);

    Feed(Start(17));
    EXPECT_EQ(gang().currentStep(), 2);
    EXPECT_EQ(Data()->content, "天下第一剑?");
    EXPECT_EQ(Data()->id, 17);
    EXPECT_FLOAT_EQ(Data()->answerSec, 60.0f);

    // Other players' names are no markup: they are escaped before the reveal colours them.
    Feed(Reward({"A", "<b>B"}));
    EXPECT_EQ(gang().currentStep(), 3);
    EXPECT_EQ(Data()->content, "<color=#70b2ea>题目1:</color>天下第一剑?\n<color=#70b2ea>答案:</color>独孤");
    EXPECT_EQ(Data()->bestPlayer, "A.＜b＞B");
    // The reveal clears the question id, although its content still quotes the text and answer of
    // question 17.
    EXPECT_EQ(Data()->id, 0);

    // The counter stands at 3, so this preparation opens the next group of three and the text
    // numbers the question 2.
    Feed(Prepare());
    EXPECT_EQ(Data()->content, "答题竞赛第2题，5秒后放题，答题时限60秒");
    // One update for each of the four messages fed so far. Reading the list also empties it, which
    // is why the check after the end message finds a single entry.
    EXPECT_EQ(Heard(), (std::vector<std::string>(4, N::GUILD_ANSWER_UPDATE)));

    Feed(Id(24101));
    EXPECT_EQ(Data(), nullptr);
    EXPECT_EQ(gang().currentStep(), 0);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GUILD_ANSWER_END});
}

TEST_F(GuildQuizTest, CatchingUpFollowsTheServersStep) {
    struct Case {
        std::uint32_t step, question, sec;
        std::vector<std::string> names;
        std::string content;
        float answerSec;
        std::string bestPlayer;
    };
    // The step comes from the message instead of being counted: the first case jumps straight to
    // 4. The question number follows from it, (4 - 1) / 3 + 1 = 2, and likewise 2 for step 6. The
    // seconds sent reach answerSec only while answering, so 23 is kept but the 3 and the 2 leave
    // it at 0.
    const std::vector<Case> cases = {
        {4, 0, 3, {}, "答题竞赛第2题，5秒后放题，答题时限60秒", 0, ""},
        {5, 17, 23, {}, "天下第一剑?", 23, ""},
        {6,
         18,
         2,
         {"甲", "乙"},
         "<color=#70b2ea>题目2:</color>江湖何处?\n<color=#70b2ea>答案:</color>人心",
         0,
         "甲.乙"},
    };
    for (const Case& c : cases) {
        Feed(Info(c.step, c.question, c.sec, c.names));
        EXPECT_EQ(gang().currentStep(), static_cast<std::int32_t>(c.step));
        ASSERT_NE(Data(), nullptr) << c.step;
        EXPECT_EQ(Data()->content, c.content) << c.step;
        EXPECT_FLOAT_EQ(Data()->answerSec, c.answerSec) << c.step;
        EXPECT_EQ(Data()->bestPlayer, c.bestPlayer) << c.step;
    }
    // Step 0 keeps the record; a question without a row leaves the one before.
    Feed(Info(0, 0, 0));
    EXPECT_EQ(gang().currentStep(), 0);
    EXPECT_NE(Data(), nullptr);
    // Names surviving from the step 6 case show that the record was not replaced, since an
    // answering record has none, as the step 5 case shows.
    Feed(Info(5, 99, 10));
    EXPECT_EQ(Data()->bestPlayer, "甲.乙");
}

TEST_F(GuildQuizTest, WithoutAGuildTheCounterMovesAndNothingIsShown) {
    // Undoes only the role's half of JoinGuild; the proxy still holds its valid guild record.
    role().guildId = 0;
    Feed(Prepare());
    Feed(Start(17));
    EXPECT_EQ(gang().currentStep(), 2);
    EXPECT_EQ(Data(), nullptr);
    // A reveal without a current record only counts.
    Feed(Reward({"A"}));
    EXPECT_EQ(gang().currentStep(), 3);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(GuildQuizTest, TheMembersResultAsATip) {
    struct Case {
        std::uint32_t results, flag;
        const char* tip;
    };
    // The flag matters only for a right answer: with result 2 both flags give the same tip.
    const Case cases[] = {{1, 1, "恭喜你，文思敏捷，获得前三名额外奖励！"},
                          {1, 0, "回答正确，获得奖励!"},
                          {2, 1, "回答错误，获得少量奖励！"},
                          {2, 0, "回答错误，获得少量奖励！"}};
    for (const Case& c : cases) {
        // Waiting tips would pile up over the cases, and the check below wants exactly one.
        PopTips::ResetForTests();
        Bytes out = Id(24105);
        Varint(out, c.results);
        Varint(out, c.flag);
        Feed(out);
        ASSERT_EQ(PopTips::waiting().size(), 1u) << c.results << c.flag;
        EXPECT_EQ(PopTips::waiting().front().text, c.tip);
    }
}

TEST_F(GuildQuizTest, ThePanelCountsDownFrom60To1ThenAsksAgain) {
    host::GameObject& panel = host::GameObject::Create("GuildAnswer");
    GuildAnswerView& view = GuildAnswerView::On(panel);
    int ends = 0;
    view.countTimeEnd = [&] { ++ends; };
    Feed(Prepare());
    Feed(Start(17));
    // The test passes the record to the panel itself; here no mediator carries it over from the
    // message.
    view.showView(*Data());
    EXPECT_EQ(view.state, Guild_Answer_State::Answering);
    EXPECT_TRUE(view.tranCount->ActiveSelf());
    EXPECT_FALSE(view.tranReveal->ActiveSelf());
    std::vector<std::string> seen;
    // The label is read after the engine's step and before the clock moves, so the first reading
    // shows the full 60 seconds. Only changed texts are kept: 62 passes give the 61 values from 60
    // down to 0, with one pass repeating its neighbour.
    for (int second = 0; second < 62; ++second) {
        engine_.Step();
        if (seen.empty() || seen.back() != view.txtTime->text) seen.push_back(view.txtTime->text);
        clock_.Advance(1.0);
    }
    ASSERT_EQ(seen.size(), 61u);
    EXPECT_EQ(seen.front(), "60秒");
    EXPECT_EQ(seen[59], "1秒");
    EXPECT_EQ(seen.back(), "0秒");
    EXPECT_FLOAT_EQ(view.slider->fillAmount, 0.0f);
    // The callback runs once for the whole count-down, however many steps are made.
    EXPECT_EQ(ends, 1);

    // A reveal without names, then a transparent panel.
    view.showPlayer("");
    EXPECT_EQ(view.txtReveal->text, "本轮无人回答正确");
    view.showPlayer("A.B");
    EXPECT_EQ(view.txtReveal->text, "<color=#70b2ea>A.B</color>文思敏捷，获得了我的额外奖励哦!");
    view.setTransparent(true);
    EXPECT_FLOAT_EQ(view.cg->alpha, 0.0f);
}

TEST_F(GuildQuizTest, APanelWithoutLayoutBuildsItsPartsInOrderAndItsGroupOnItself) {
    host::GameObject& panel = host::GameObject::Create("GuildAnswer");
    GuildAnswerView& view = GuildAnswerView::On(panel);
    // A second call on the same object finds the existing view and does not add another.
    EXPECT_EQ(&GuildAnswerView::On(panel), &view);
    EXPECT_EQ(test::Outline(panel),
              "GuildAnswer(BG(Content(TxtContent:Text) CountTime(SliderOutLine(Image:Image) "
              "TxtTime:Text) Reveal(BG(TxtContent:Text))))");
    EXPECT_EQ(view.tranCount.Get(), panel.FindChild("BG/CountTime"));
    EXPECT_EQ(view.tranReveal.Get(), panel.FindChild("BG/Reveal"));
    EXPECT_EQ(view.cg.Get(), panel.GetComponent<host::CanvasGroup>());
}

TEST_F(GuildQuizTest, TheStateRequestAsTheRealmReceivesIt) {
    RealmReports realm;
    realm.Connect(engine_);
    gang().requestGuildAnswerInfo();
    const auto sent = realm.UntilMarker([](std::int32_t id) { return id == 24106; });
    ASSERT_EQ(sent.size(), 1u);
    // The first four bytes are the length, 6, high byte first. The payload is low byte first:
    // 0x5E2A is 24106, followed by the guild id 5 from JoinGuild as a four-byte integer.
    EXPECT_EQ(realm::Frame(sent[0]), (Bytes{0x00, 0x00, 0x00, 0x06, 0x2A, 0x5E, 0x05, 0x00, 0x00, 0x00}));
    realm.Disconnect();
}

}  // namespace
