// The guild quiz and the extra awards against the realm's quiz desk over the loopback: the quiz
// reaches its first question once the HUD is ready, a state request is answered, a right answer
// on the guild channel brings its tip, the reveal and the end; a collected award is told again. A
// quiz set later starts once its seconds have passed.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/net/NetMgr.h"
#include "features/guild/activity/GangActivityMessage.h"
#include "features/guild/quiz/GuildAnswerMessage.h"
#include "realm/guild/GuildQuizDesk.h"
#include "tests/features/guild/GuildFixture.h"
#include "tests/world/RealmReports.h"

namespace {

class GuildQuizRealmTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        WriteTables({{"QuestionBank", Records(R"(<R id="1" question="天下第一剑?" answer="独孤"/>)")}});
        role().guildId = 5;
        gang().gangVO = std::make_shared<GangVO>();
        gang().gangVO->valid = 1;
        desk.AttachTo(realm.server);
        realm.Connect(engine_);
        Message::GuildAnswerMessage::RegisterDecoders(CommandManager::Instance());
        Message::GangActivityMessage::RegisterDecoders(CommandManager::Instance());
    }
    void TearDown() override {
        realm.Disconnect();
        GuildTest::TearDown();
    }
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A guild-channel line as the chat sends it (20000): channel, receiver, text, voice seconds
    // and an empty voice key (an int32 count).
    static ByteArray GuildLine(const std::string& text) {
        ByteArray line(20000);
        line.WriteInt(realm::GuildQuizDesk::kGuildChannel);
        line.WriteLong(0);
        line.WriteString(text);
        line.WriteInt(0);
        line.WriteInt(0);
        return line;
    }

    static realm::GuildQuizDesk::Quiz Quiz() {
        realm::GuildQuizDesk::Quiz quiz{1, "独孤", "甲"};
        quiz.at = at;
        return quiz;
    }
    // Seconds after the HUD is ready; the fixture's quiz starts at once.
    static inline double at = 0;

    realm::GuildQuizDesk desk{Quiz(), realm::GuildQuizDesk::DemoAwards()};
    RealmReports realm;
};

TEST_F(GuildQuizRealmTest, TheQuizFromTheFirstQuestionToTheEnd) {
    NetMgr::Instance().SendRequest(ByteArray(realm::GuildQuizDesk::kReady));
    ASSERT_TRUE(StepUntil([&] { return gang().guildAnswerData() && gang().currentStep() == 2; }));
    EXPECT_EQ(gang().guildAnswerData()->content, "天下第一剑?");
    ASSERT_TRUE(StepUntil([&] { return gang().gangActivityList.size() == 2; }));
    EXPECT_EQ(gang().getGangActivityVoById(5130)->flag, 0);

    // A state request while answering brings the answering step again.
    gang().requestGuildAnswerInfo();
    ASSERT_TRUE(StepUntil([&] { return realm.server.ReceivedWithId(24106).size() == 1; }));
    EXPECT_EQ(realm::Frame(realm.server.ReceivedWithId(24106)[0]),
              (Bytes{0x00, 0x00, 0x00, 0x06, 0x2A, 0x5E, 0x05, 0x00, 0x00, 0x00}));

    PopTips::ResetForTests();
    NetMgr::Instance().SendRequest(GuildLine("独孤"));
    ASSERT_TRUE(StepUntil([&] { return !gang().guildAnswerData() && gang().currentStep() == 0; }));
    ASSERT_FALSE(PopTips::waiting().empty());
    EXPECT_EQ(PopTips::waiting().front().text, "恭喜你，文思敏捷，获得前三名额外奖励！");

    gang().GuildActivityGetReward(5130);
    ASSERT_TRUE(StepUntil([&] { return gang().getGangActivityVoById(5130)->flag == 1; }));
    EXPECT_EQ(desk.Collected(), std::vector<std::int32_t>{5130});
}

// The quiz set to start a minute after the HUD is ready: the awards come at once, the quiz when
// the realm's loop advances the desk past its minute.
class GuildLaterQuizRealmTest : public GuildQuizRealmTest {
protected:
    static void SetUpTestSuite() { at = 60; }
    static void TearDownTestSuite() { at = 0; }
};

TEST_F(GuildLaterQuizRealmTest, TheQuizStartsWhenItsSecondsHavePassed) {
    NetMgr::Instance().SendRequest(ByteArray(realm::GuildQuizDesk::kReady));
    ASSERT_TRUE(StepUntil([&] { return gang().gangActivityList.size() == 2; }));
    desk.Advance();
    EXPECT_EQ(desk.QuizStep(), 0) << "not yet";
    EXPECT_EQ(gang().guildAnswerData(), nullptr);
    desk.Advance(std::chrono::steady_clock::now() + std::chrono::seconds(61));
    ASSERT_TRUE(StepUntil([&] { return gang().guildAnswerData() && gang().currentStep() == 2; }));
    EXPECT_EQ(gang().guildAnswerData()->content, "天下第一剑?");
}

}  // namespace
