// The scene's talk strip and the world quiz through the client as the executable builds it: the
// realm puts the hero into the test scene's described area, whose strip shows its three lines once
// while the task panel folds, and the realm's 20122 shows it again; the realm's quiz question
// lights the chat bar's quiz button, the window takes the answer, which the realm records as 10000
// and as a world chat line, and closes 3 s later; the realm's examination messages fill the stage
// records.

#include "ClientWorldRoad.h"

#include <algorithm>

#include "features/quests/minidlg/NpcMiniDialogMediator.h"
#include "features/quests/quiz/AnswerQuestionMediator.h"
#include "features/quests/quiz/AnswerQuestionView.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "realm/chat/ChatDesk.h"
#include "tests/realm/RawClient.h"
#include "ui/screen/UIManager.h"

namespace world_road {
namespace {

const std::string kQuizButton =
    std::string(kGame) + "MainUIPrefab/CenterBottom/Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion";
const std::string kFirstLine =
    "scene talk: UI/NpcDialog/NpcMiniDialogPanel 师门使者: 前方便是青石坡，山贼常在此出没。";
const std::string kLastLine = "scene talk: UI/NpcDialog/NpcMiniDialogPanel 师门使者: 小心行事，莫要逞强。";

class SceneTalkQuizRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        // The realm places the hero at (1, 5.5) m, inside the area of event 40001.
        script.secondHeroAt = std::pair<std::int32_t, std::int32_t>{100, 550};
        ClientWorldRoad::SetUp();
        chat.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    std::size_t SaidCount(const std::string& part) {
        std::lock_guard lock(linesMutex);
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    static NpcMiniDialogMediator& Strip() {
        return *GameFacade::Instance().RetrieveMediator<NpcMiniDialogMediator>(NpcMiniDialogMediator::NAME);
    }
    static AnswerQuestionView* Window() {
        return GameFacade::Instance()
            .RetrieveMediator<AnswerQuestionMediator>(AnswerQuestionMediator::NAME)
            ->View();
    }
    double Now() const { return host::Engine::Current()->Time().time; }
    void RunFor(double seconds) {
        const double until = Now() + seconds;
        ASSERT_TRUE(FramesUntil([&] { return Now() >= until; }));
    }

    realm::ChatDesk chat{realm::ChatDesk::Demo()};
};

TEST_F(SceneTalkQuizRoad, TheDescribedAreaShowsItsStripOnceAndTheRealmsTalkShowsItAgain) {
    ASSERT_TRUE(FramesUntil([&] { return Said(kFirstLine); })) << AllSaid();
    EXPECT_TRUE(Said("task panel: folded")) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Said(kLastLine); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Strip().View() == nullptr; }));
    EXPECT_TRUE(Said("task panel: unfolded")) << AllSaid();
    // The hero stays in the area: later checks show nothing more.
    RunFor(12);
    EXPECT_EQ(SaidCount(kFirstLine), 1u) << AllSaid();

    // 20122 with event 40001.
    ASSERT_TRUE(server.Send(test::Hex("9A 4E C1 B8 02")));
    ASSERT_TRUE(FramesUntil([&] { return SaidCount(kFirstLine) == 2; })) << AllSaid();
    EXPECT_EQ(Strip().CurrentEvent(), 40001);
}

TEST_F(SceneTalkQuizRoad, TheRealmsQuestionLightsTheButtonAndTheAnswerGoesToTheRealmAndTheWorldChannel) {
    ASSERT_TRUE(FramesUntil([&] { return Live(kQuizButton); })) << AllSaid();
    const host::UiDriver::Outcome tap = host::UiDriver::Click(kQuizButton);
    ASSERT_TRUE(tap.reached) << tap.hitPath;
    ASSERT_TRUE(FramesUntil([] { return Window() != nullptr && Window()->SecondsLeft() > 0; })) << AllSaid();
    EXPECT_TRUE(Said("quiz: UI/AnswerQuestion/AnswerQuestionTemplate asks \"武林大会每几年举办一次？\""))
        << AllSaid();
    std::size_t right = AnswerQuestionView::kAnswers;
    for (std::size_t i = 0; i < AnswerQuestionView::kAnswers; ++i)
        if (Window()->AnswerOf(i) == "四年") right = i;
    ASSERT_LT(right, AnswerQuestionView::kAnswers);
    ASSERT_TRUE(Click(std::string(kGame) + "AnswerQuestionTemplate/Btn" + std::to_string(right + 1)));
    const double answered = Now();
    EXPECT_TRUE(Window()->RightShown(right));

    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            bool answer = false, line = false;
            for (const realm::Bytes& payload : received) {
                answer = answer || realm::CommandIdOf(payload) == realm::ChatDesk::kAnswer;
                line = line || realm::CommandIdOf(payload) == realm::ChatDesk::kSend;
            }
            return answer && line;
        },
        kPatience));
    const std::vector<realm::Bytes> answers = server.ReceivedWithId(realm::ChatDesk::kAnswer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (realm::Bytes{0x10, 0x27, 0x06, 0x00, 0xE5, 0x9B, 0x9B, 0xE5, 0xB9, 0xB4}));
    const realm::Bytes line = server.ReceivedWithId(realm::ChatDesk::kSend).at(0);
    const realm::Bytes text{0xE5, 0x9B, 0x9B, 0xE5, 0xB9, 0xB4};
    EXPECT_NE(std::search(line.begin(), line.end(), text.begin(), text.end()), line.end());
    // The world channel, 1011.
    const realm::Bytes world{0xF3, 0x03};
    EXPECT_NE(std::search(line.begin(), line.end(), world.begin(), world.end()), line.end());
    EXPECT_FALSE(Live(kQuizButton));

    ASSERT_TRUE(FramesUntil([] { return UIManager::GetUI(AnswerQuestionView::kAssetName) == nullptr; }));
    EXPECT_NEAR(Now() - answered, 3.0, 0.2);
    EXPECT_TRUE(FramesUntil([&] { return Said("quiz: UI/AnswerQuestion/AnswerQuestionTemplate closes"); }))
        << AllSaid();
}

TEST_F(SceneTalkQuizRoad, TheRealmsExaminationMessagesFillTheStageRecordsAndTheExaminersMoveIsTold) {
    ImperialExaminationProxy& exam = *GameFacade::Instance().RetrieveProxy<ImperialExaminationProxy>();
    // 10001 of the retrial (question 4 of 10, examiner 30002, stage time 1700000000, rewards
    // "100003|20", question "Q?", answers a to d, no previous answer, not ended, no rank, notify);
    // then 10002 (examiner 7, kind 2) and 10004 of the final ("100003|5").
    ASSERT_TRUE(
        server.Send(test::Hex("11 27  0A 03 78 04 B2 EA 01 00  00 F1 53 65 00 00 00 00  5A"
                              "  09 00 31 30 30 30 30 33 7C 32 30  01  02 00 51 3F"
                              "  01 00 61 01 00 62 01 00 63 01 00 64"
                              "  FF FF FF FF 0F 00 FF FF FF FF 0F 01")));
    ASSERT_TRUE(server.Send(test::Hex("12 27 07 02")));
    ASSERT_TRUE(server.Send(test::Hex("14 27 02 08 00 31 30 30 30 30 33 7C 35")));
    ASSERT_TRUE(FramesUntil([&] { return exam.NPC_MOVE_NPC_INDEX == 7; }));
    EXPECT_EQ(exam.retrialData.npcId, 30002);
    EXPECT_EQ(exam.retrialData.nowIndex, 4);
    EXPECT_EQ(exam.retrialData.stageTime, 1700000000);
    EXPECT_EQ(exam.retrialData.question, "Q?");
    EXPECT_EQ(exam.retrialData.answers, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(exam.retrialData.gold, 20);
    EXPECT_EQ(exam.rightAnswer, -1);
    EXPECT_EQ(exam.NPC_TYPE, 2);
    EXPECT_EQ(exam.data.nowIndex, 1) << "the first stage keeps its fresh record";
    EXPECT_EQ(exam.finalData.lastExp, 0) << "gold is no experience";
}

}  // namespace
}  // namespace world_road
