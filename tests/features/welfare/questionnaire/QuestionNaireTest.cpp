// The questionnaire tab: the group's order, the intro, each question's answer and its checks, the
// commit of the answers on the wire, and the navigation bar around the answer screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "features/welfare/window/questionnaire/SurveyQuestionnaireView.h"
#include "features/welfare/window/questionnaire/Welfare_AnswerView.h"
#include "features/welfare/window/questionnaire/Welfare_QuestionNaireMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/welfare/WelfareDesk.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

namespace {

// The desk's script that tells the welfare state at every role entry.
realm::WelfareDesk::Script EntryTells() {
    // Only entryTells is changed; the other settings of the script keep their defaults.
    realm::WelfareDesk::Script script;
    script.entryTells = true;
    return script;
}

using N = NotificationConstant;

// Group 5 in table order 3, 1, 2 (one of each kind); group 6 a single choice alone; group 7 a
// question of seven options.
const char* kQuestions =
    R"(<R id="53" groupId="5" titleId="3" type="3" content="还想说什么？" answer="" award="" title="" description=""/>)"
    R"(<R id="51" groupId="5" titleId="1" type="1" content="你最喜欢哪个门派？" answer="少林|武当|峨眉" award="100004|50,20001|2" title="江湖问卷" description="答完有礼"/>)"
    R"(<R id="52" groupId="5" titleId="2" type="2" content="你常玩哪些玩法？" answer="副本|帮战|押镖|钓鱼"/>)"
    R"(<R id="61" groupId="6" titleId="1" type="1" content="好玩吗？" answer="好|不好" title="短问卷"/>)"
    R"(<R id="71" groupId="7" titleId="1" type="1" content="选一个" answer="1|2|3|4|5|6|7" title="长问卷"/>)";

void Click(host::Component* widget) {
    ASSERT_NE(widget, nullptr);
    // Calls the click handler directly with the widget's own object, so no pointer event has to be
    // built.
    PointerClickListener::Get(widget->GetGameObject()).onClick(&widget->GetGameObject());
}
// A null widget counts as not shown. The state in the hierarchy is used, so a widget under a
// switched-off parent is not shown either.
bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveInHierarchy(); }
bool Shown(const host::GameObject* object) { return object && object->ActiveInHierarchy(); }

// The questions are written as a table, and the screens are driven through the mediator's public
// state. Only the tests that look at the commit or the role entry call Connect; the others run
// without a server.
class QuestionNaireTest : public role_screens_test::RoleScreensTest {
protected:
    // An upper limit for waiting on the server; a wait ends as soon as its condition holds.
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables(
            {{"QuestionNaire", kQuestions},
             {"NewItem",
              R"(<R id="100004" name="元宝" icon="yuanbao"/><R id="20001" name="金创药" icon="jcy"/>)"}});
        // The last list names the notifications the facade records. Others, such as the one that
        // opens the intro, do not appear in Heard, so whole lists can be compared.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<WelfareProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<Welfare_QuestionNaireMediator>());
            },
            {N::WELFARE_ANSWERVIEWOPEN, N::HIDEN_NAVIGATION, N::SHOW_NAVIGATION});
        // Both pointers belong to the facade and are good only as long as it lives.
        welfare = WelfareProxy::Current();
        mediator =
            facade->RetrieveMediator<Welfare_QuestionNaireMediator>(Welfare_QuestionNaireMediator::NAME);
    }
    void TearDown() override {
        // The client side is cut before the server stops. Existing may return null, as a test
        // without Connect needs no network manager.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        RoleScreensTest::TearDown();
    }

    SurveyQuestionnaireView& OpenIntro(std::int32_t group) {
        // The group is set before the intro is announced, because the notification carries only
        // the screen and not the group.
        welfare->ShowView(group);
        // The screen is loaded once per test and reused, so opening a second group also shows
        // whether the first one's content is cleared.
        if (!intro) intro = UIViewLoader::LoadUIView<SurveyQuestionnaireView>(SurveyQuestionnaireView::kPath);
        // An EXPECT and not an ASSERT, because a fatal check may be used only in functions that
        // return void.
        EXPECT_NE(intro, nullptr);
        // std::any keeps the exact type it was given, so the pointer is turned into the base class
        // a receiver has to name when it reads the body.
        Say(N::WELFARE_QUESTIONNAIREOPEN, static_cast<BaseUIView*>(intro));
        Frame();
        return *intro;
    }
    // The intro's start button, then frames until the answer screen is up.
    Welfare_AnswerView& Start(std::int32_t group) {
        Click(OpenIntro(group).btn_Go);
        // The answer screen need not be there right after the click, so frames run until the
        // mediator has it.
        EXPECT_TRUE(FramesUntil([&] { return mediator->answerPanel() != nullptr; }));
        return *mediator->answerPanel();
    }
    // Returns the labels in the order shown and, on the way, checks both sides: toggles in use are
    // visible and the screen's remaining ones are hidden. A question with three options thus also
    // proves that the spare toggles are off.
    std::vector<std::string> Options(Welfare_AnswerView& answer) {
        std::vector<std::string> shown;
        for (host::Toggle* toggle : mediator->curUserToggleList) {
            EXPECT_TRUE(Shown(toggle));
            shown.push_back(Welfare_AnswerView::LabelOf(*toggle).text);
        }
        for (host::Toggle* toggle : answer.toggleList) {
            const auto& used = mediator->curUserToggleList;
            if (std::find(used.begin(), used.end(), toggle) == used.end()) {
                EXPECT_FALSE(Shown(toggle));
            }
        }
        return shown;
    }
    // The network manager on the realm's loopback server with its welfare desk, the welfare
    // decoders in the command table.
    void Connect() {
        // The command table is shared between tests, so it is emptied before the welfare decoders
        // are registered in it.
        CommandManager::ResetForTests();
        Message::WelfareMessage::RegisterDecoders(CommandManager::Instance());
        // The desk is attached before the server starts, so it is in place for the first message.
        desk.AttachTo(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // reported takes the callback's result, so a refused connection leaves it false and the
        // wait below fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    // Until the server received an answer commit, for at most a generous while.
    void WaitForCommit() {
        // The outcome of the wait is not returned. If no commit comes, the caller finds out from
        // the number of commits it counts afterwards.
        server.WaitUntil(
            [](const std::vector<realm::Bytes>& received) {
                for (const realm::Bytes& payload : received)
                    if (realm::CommandIdOf(payload) == 26001) return true;
                return false;
            },
            kPatience);
    }
    // Reading also empties the list, so each call gives what was heard since the last one. A bare
    // call throws away what earlier steps caused.
    std::vector<std::string> Heard() {
        std::vector<std::string> names = facade->Names();
        facade->heard.clear();
        return names;
    }

    WelfareProxy* welfare = nullptr;
    Welfare_QuestionNaireMediator* mediator = nullptr;
    SurveyQuestionnaireView* intro = nullptr;
    realm::GameServer server;
    // Declared after the server it is attached to, so it is destroyed first; by then TearDown has
    // stopped the server.
    realm::WelfareDesk desk{EntryTells()};
};

TEST_F(QuestionNaireTest, AGroupIsAskedByTitleIdAndItsIntroComesFromTheFirstQuestion) {
    std::vector<std::int32_t> ids;
    for (const QuestionNairePo& q : Welfare_QuestionNaireMediator::GroupQuestions(5)) ids.push_back(q.id);
    // The table lists the rows as 53, 51, 52; sorted by their titleId 1, 2, 3 they come out as 51,
    // 52, 53.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{51, 52, 53}));

    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    // The seam is replaced to note the item and the count each award cell is asked to draw.
    seams.Set(RoleSeams::Instance().UpdateItemCellView2,
              [&cells](host::GameObject&, std::int32_t id, std::int32_t count, bool) {
                  cells.emplace_back(id, count);
              });
    SurveyQuestionnaireView& view = OpenIntro(5);
    EXPECT_EQ(view.text_Title->text, "江湖问卷");
    EXPECT_EQ(view.text_Jieshao->text, "答完有礼");
    // The award text is split at the commas into cells and at the bar into item and count:
    // 100004|50,20001|2 gives two cells.
    EXPECT_EQ(cells, (std::vector<std::pair<std::int32_t, std::int32_t>>{{100004, 50}, {20001, 2}}));
    ASSERT_EQ(view.Award->ChildCount(), 2u);
    // The cell uses the item's icon name from the table with _big added.
    EXPECT_EQ(CellWidget<host::Image>(view.Award->GetChild(0), "ItemIcon").sprite.name, "yuanbao_big");

    // Opened again, the intro draws its cells anew rather than beside the old ones.
    OpenIntro(5);
    Frame();
    EXPECT_EQ(view.Award->ChildCount(), 2u);

    Click(view.btn_Go);
    EXPECT_EQ(Heard().back(), N::WELFARE_ANSWERVIEWOPEN);
}

TEST_F(QuestionNaireTest, AGroupWithoutQuestionsShowsAnEmptyIntroWhoseStartDoesNothing) {
    // Group 5 is opened first so that there are texts and award cells to clear. On a fresh screen
    // the empty fields would prove nothing.
    OpenIntro(5);
    SurveyQuestionnaireView& view = OpenIntro(42);
    Frame();
    EXPECT_EQ(view.text_Title->text, "");
    EXPECT_EQ(view.text_Jieshao->text, "");
    EXPECT_EQ(view.Award->ChildCount(), 0u);
    EXPECT_TRUE(Logged("group 42 has no questions"));
    Heard();
    Click(view.btn_Go);
    // A few frames pass so that an answer screen wrongly asked for would have time to appear.
    Frames(3);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(mediator->answerPanel(), nullptr);
}

TEST_F(QuestionNaireTest, EachKindIsAnsweredAndCheckedAndTheLastCommitsEveryAnswer) {
    Connect();
    Welfare_AnswerView& answer = Start(5);
    // The bar is hidden only after the answer screen was asked for; the order is part of the
    // comparison.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::WELFARE_ANSWERVIEWOPEN, N::HIDEN_NAVIGATION}));
    EXPECT_EQ(answer.Text_Title->text, "江湖问卷");

    // Question 1, single choice: options in one group; none ticked is refused.
    EXPECT_EQ(answer.Text_Subject->text, "你最喜欢哪个门派？");
    EXPECT_TRUE(Shown(answer.ToggleParent));
    EXPECT_FALSE(Shown(answer.inputField));
    EXPECT_EQ(Options(answer), (std::vector<std::string>{"少林", "武当", "峨眉"}));
    Click(answer.btn_Next);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"此为必答题"}));
    // The refused press must not move on: the index, which counts from zero, is still at the first
    // question.
    EXPECT_EQ(mediator->curAnswerNum, 0);
    mediator->curUserToggleList[2]->SetIsOn(true);
    mediator->curUserToggleList[0]->SetIsOn(true);  // the group keeps one
    EXPECT_FALSE(mediator->curUserToggleList[2]->IsOn());
    Click(answer.btn_Next);

    // Question 2, multiple choice: the first and third ticked.
    EXPECT_EQ(mediator->curAnswerNum, 1);
    EXPECT_EQ(Options(answer), (std::vector<std::string>{"副本", "帮战", "押镖", "钓鱼"}));
    // The question before left its first option ticked, so the ticks must be cleared when the next
    // options are shown.
    for (host::Toggle* toggle : mediator->curUserToggleList) EXPECT_FALSE(toggle->IsOn());
    mediator->curUserToggleList[0]->SetIsOn(true);
    mediator->curUserToggleList[2]->SetIsOn(true);
    // The first option stays ticked after the third one was, so these toggles are not held in a
    // group as those of a single choice are.
    EXPECT_TRUE(mediator->curUserToggleList[0]->IsOn());
    Click(answer.btn_Next);

    // Question 3, free text, the last: the label turns, the field takes at most 100 characters,
    // and an empty text is an answer.
    EXPECT_EQ(answer.btn_NextLabel->text, "提交问卷");
    EXPECT_FALSE(Shown(answer.ToggleParent));
    EXPECT_TRUE(Shown(answer.inputField));
    // One character more than the limit is typed, so exactly the last one must be dropped.
    answer.inputField->Type(std::string(101, 'x'));
    EXPECT_EQ(answer.inputField->GetText().size(), 100u);
    answer.inputField->SetText("");
    Heard();
    Click(answer.btn_Next);
    // Options are stored as letters by position, so the first and third become A|C. The keys 1 to
    // 3 match the titleId of each question and not the row id, and the empty text is kept as an
    // entry.
    EXPECT_EQ(mediator->dicAnswer, (std::map<std::int32_t, std::string>{{1, "A"}, {2, "A|C"}, {3, ""}}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::SHOW_NAVIGATION}));
    EXPECT_EQ(mediator->answerPanel(), nullptr);

    // The commit travels over a real socket, so the screen can be closed before the server has the
    // message.
    WaitForCommit();
    const std::vector<realm::Bytes> sent = server.ReceivedWithId(26001);
    ASSERT_EQ(sent.size(), 1u);
    // Length 0x26 is 38: two bytes of command 0x6591, which is 26001, four of group, four of
    // count, then the answers with 9, 11 and 8 bytes. An answer is its question number, the length
    // of its text and the text, so the empty one has length 0 and nothing after it.
    EXPECT_EQ(
        realm::Frame(sent[0]),
        (realm::Bytes{0x00, 0x00, 0x00, 0x26, 0x91, 0x65, 0x05, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                      0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x41, 0x02, 0x00, 0x00, 0x00, 0x03,
                      0x00, 0x00, 0x00, 0x41, 0x7C, 0x43, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(QuestionNaireTest, ASingleQuestionCommitsOnTheFirstAcceptedPressAndASecondPressDoesNothing) {
    Connect();
    Welfare_AnswerView& answer = Start(6);
    // A known text is put on the button, so a change of the label would be noticed although this
    // only question is also the last one.
    answer.btn_NextLabel->text = "下一题";
    mediator->curUserToggleList[1]->SetIsOn(true);
    // The button is kept because the first press closes the answer screen. No frame runs between
    // the two presses.
    host::Button* next = answer.btn_Next;
    Click(next);
    EXPECT_EQ(answer.btn_NextLabel->text, "下一题") << "the label stays as the screen has it";
    EXPECT_EQ(mediator->dicAnswer, (std::map<std::int32_t, std::string>{{1, "B"}}));
    Heard();
    PointerClickListener::Get(next->GetGameObject()).onClick(nullptr);
    EXPECT_TRUE(Heard().empty());
    WaitForCommit();
    // More frames follow the first commit, so that a second one would have time to be sent.
    Frames(3);
    EXPECT_EQ(server.ReceivedWithId(26001).size(), 1u);
}

TEST_F(QuestionNaireTest, ClosingEarlySendsNothingAndTheNextStartBeginsAgainAtTheFirstQuestion) {
    Welfare_AnswerView& answer = Start(5);
    mediator->curUserToggleList[1]->SetIsOn(true);
    Click(answer.btn_Next);
    EXPECT_EQ(mediator->curAnswerNum, 1);
    Heard();
    Click(answer.btn_Close);
    // Closing early brings the navigation bar back, just as finishing does.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::SHOW_NAVIGATION}));
    EXPECT_EQ(mediator->answerPanel(), nullptr);
    Frames(2);

    Welfare_AnswerView& again = Start(5);
    // One question was answered before the closing, so both the index and the stored answers had
    // something to reset.
    EXPECT_EQ(mediator->curAnswerNum, 0);
    EXPECT_TRUE(mediator->dicAnswer.empty());
    EXPECT_EQ(again.Text_Subject->text, "你最喜欢哪个门派？");
}

TEST_F(QuestionNaireTest, OptionsBeyondTheLettersAreNotShownAndLogged) {
    Welfare_AnswerView& answer = Start(7);
    // Row 71 has seven options and the seventh is left out. Options also checks that no toggle
    // beyond these six is visible.
    EXPECT_EQ(Options(answer), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(Logged("question 71 has 7 options, 6 are shown"));
}

TEST_F(QuestionNaireTest, TheRealmOffersAGroupAtEntryAndItsAcknowledgementTakesTheTabAway) {
    Connect();
    // The login request is what makes the desk tell its welfare state; the registered decoder then
    // fills the proxy, so the values below come over the wire.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_LOGIN, {});
    ASSERT_TRUE(FramesUntil([&] { return welfare->IsHaveWelfare == 1; }));
    EXPECT_EQ(welfare->GroupId, 5);

    Welfare_AnswerView& answer = Start(5);
    mediator->curUserToggleList[0]->SetIsOn(true);
    Click(answer.btn_Next);
    mediator->curUserToggleList[0]->SetIsOn(true);
    mediator->curUserToggleList[2]->SetIsOn(true);
    Click(answer.btn_Next);
    // The last question is free text and is left empty, which is accepted, so this press commits.
    Click(answer.btn_Next);
    // No line of the test resets this value; it falls back to 0 when the server's answer to the
    // commit arrives.
    ASSERT_TRUE(FramesUntil([&] { return welfare->IsHaveWelfare == 0; }));
    EXPECT_EQ(welfare->DicTabRedPoint[4], 0);
    const std::vector<realm::Bytes> sent = server.ReceivedWithId(26001);
    ASSERT_EQ(sent.size(), 1u);
    // The answers are the same as in the test that spells out the bytes: 38 bytes after a length
    // field of four make 42.
    EXPECT_EQ(realm::Frame(sent[0]).size(), 42u);
}

}  // namespace
