// The assistant window, its hot-topic and answer tabs and its picture panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "host/log/UserLines.h"
#include "host/widgets/RectTransform.h"
#include "settings/elf/ElfAnswerText.h"
#include "settings/elf/ElfMediator.h"
#include "settings/elf/Panel_Answer_EflMediator.h"
#include "settings/elf/Panel_Question_Elf_Mediator.h"
#include "tests/settings/window/SettingWindowFixture.h"
#include "ui/screen/UIManager.h"

namespace {

using N = NotificationConstant;
using settings_window_test::SettingWindowTest;

// Covers the building of answer text, then the assistant window with its two tabs and picture
// panel. Build takes its lookup as an argument, so the first test needs no fixture. The other
// tests open the window by notification and wait for its view: a body with a tab index and a
// keyword leads to the answers, and no body leads to the hot topics. The conversation is kept by
// the answer tab's mediator, not by the window, so it lasts from one opening to the next.
TEST(ElfAnswerText, PlaceholdersTakeTheValuesOfTheKindNineLinksInOrder) {
    const auto lookup = [](std::int32_t id) { return "<" + std::to_string(id) + ">"; };
    struct Case {
        const char* text;
        const char* shown;
    };
    // In the second case the links 9.7 and 9.8 give the values 7 and 8, so {1} becomes <8> and {0}
    // becomes <7>. An index without a value, a letter or an open brace stays as written. A link of
    // kind 8 adds no value, so the {0} after it stays too. A backslash followed by n becomes a
    // line break.
    const Case cases[] = {
        {"<href=9.10001>{0}</href>好", "<href=9.10001><10001></href>好"},
        {"&lt;href=9.7&gt;{1}{0}&lt;/href&gt;&lt;href=9.8&gt;x&lt;/href&gt;",
         "<href=9.7><8><7></href><href=9.8>x</href>"},
        {"{0}{2}{a}{", "{0}{2}{a}{"},
        {"第一行\\n第二行", "第一行\n第二行"},
        {"<href=8.ElfPic.Elf_Jump.0.0>图</href>{0}", "<href=8.ElfPic.Elf_Jump.0.0>图</href>{0}"},
    };
    for (const Case& c : cases) EXPECT_EQ(ElfAnswerText::Build(c.text, lookup), c.shown) << c.text;
}

// Registers the window's mediator along with one for each tab, as the tests read state from all
// three. The role is at level 15, inside the 10 to 20 range of the second topic.
class ElfScreens : public SettingWindowTest {
protected:
    void SetUp() override {
        SettingWindowTest::SetUp();
        Make([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<ElfMediator>());
            f.RegisterMediator(std::make_unique<Panel_Question_Elf_Mediator>());
            f.RegisterMediator(std::make_unique<Panel_Answer_EflMediator>());
        });
        elf = facade->RetrieveMediator<ElfMediator>(ElfMediator::NAME);
        questions = facade->RetrieveMediator<Panel_Question_Elf_Mediator>(Panel_Question_Elf_Mediator::NAME);
        answers = facade->RetrieveMediator<Panel_Answer_EflMediator>(Panel_Answer_EflMediator::NAME);
        Role().setName("侠客");
        Role().level = 15;
        Role().clan = 1;
    }
    bool OpenWith(std::any body = {}) {
        Say(N::ELFVIEW_OPEN, std::move(body));
        return FramesUntil([&] { return elf->View() != nullptr; });
    }
    // A handle whose Get() gives null is skipped, so the result can be shorter than the mediator's
    // own list.
    std::vector<Item_Dialoge_Elf*> Lines() const {
        std::vector<Item_Dialoge_Elf*> lines;
        for (const auto& line : answers->List_Item_Dialoge())
            if (host::GameObject* object = line.Get())
                lines.push_back(object->GetComponent<Item_Dialoge_Elf>());
        return lines;
    }

    ElfMediator* elf = nullptr;
    Panel_Question_Elf_Mediator* questions = nullptr;
    Panel_Answer_EflMediator* answers = nullptr;
};

TEST_F(ElfScreens, AKeywordOpensTheAnswerTabWithTheQuestionAndItsAnswer) {
    // The keyword is wrapped in std::string because std::any keeps the exact type: a bare literal
    // would be stored as a const char* and fail a cast to std::string.
    ASSERT_TRUE(OpenWith(std::vector<std::any>{std::int32_t{1}, std::string("升级")}));
    EXPECT_EQ(elf->CurTabIndex(), 1);
    EXPECT_EQ(elf->View()->Text_Title->text, "问答");
    // One question adds two entries, the player's line first and the assistant's reply after it.
    ASSERT_EQ(answers->List_Data.size(), 2u);
    EXPECT_EQ(answers->List_Data[0].des, "升级");
    EXPECT_TRUE(answers->List_Data[0].bP1);
    EXPECT_EQ(answers->List_Data[0].name, "侠客");
    EXPECT_EQ(answers->List_Data[1].des, "多做任务");
    const std::vector<Item_Dialoge_Elf*> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->Text_Name->text, "精灵");
    // The reply's background is 621 wide even for a short answer, while the player's line is
    // narrower.
    EXPECT_EQ(lines[1]->BG->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x, 621);
    EXPECT_LT(lines[0]->BG->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x, 621);
    EXPECT_EQ(answers->View()->verticalPosition, 1);
}

TEST_F(ElfScreens, AskingTwiceAddsTwoPairsAndTwoKeysAndRestsAtTheBottom) {
    ASSERT_TRUE(OpenWith());
    for (int i = 0; i < 2; ++i) {
        elf->View()->InputField_Question->SetText("名字");
        Tap(elf->View()->Btn_Main);
    }
    // A repeated question is kept twice, so the key list is a plain history without duplicates
    // removed.
    EXPECT_EQ(elf->List_Str_Keys, (std::vector<std::string>{"名字", "名字"}));
    ASSERT_EQ(answers->List_Data.size(), 4u);
    // 0 is the bottom of the scroll range and 1 the top. Four entries rest at the bottom, where
    // the single pair of the test above stays at the top.
    EXPECT_EQ(answers->View()->verticalPosition, 0);
    // Asking empties the input, which is what makes the next tap an empty question.
    EXPECT_EQ(elf->View()->InputField_Question->GetText(), "");
    // The placeholder shows the role's name.
    EXPECT_EQ(Lines()[1]->Text_Des->text, "侠士<href=9.10001>侠客</href>好");
    // An empty question is not asked.
    Tap(elf->View()->Btn_Main);
    EXPECT_EQ(answers->List_Data.size(), 4u);
}

TEST_F(ElfScreens, WithoutABodyTheHotTopicsShowWithTheFirstSelected) {
    ASSERT_TRUE(OpenWith());
    EXPECT_EQ(elf->CurTabIndex(), 0);
    EXPECT_EQ(elf->View()->Text_Title->text, "热点");
    Panel_Question_Elf* panel = questions->View();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->List_Toggle_Left[0].toggle->IsOn());
    EXPECT_TRUE(panel->List_Toggle_Left[1].toggle->GetGameObject().ActiveSelf());  // 10 to 20 at level 15
    // Two topics fit level 15, so the third toggle has nothing to show and is hidden.
    EXPECT_FALSE(panel->List_Toggle_Left[2].toggle->GetGameObject().ActiveSelf());
    EXPECT_EQ(questions->curPo.id, 1);
    EXPECT_EQ(panel->List_SubTitle[0]->text, "升级");
    EXPECT_FALSE(panel->List_SubTitle[2]->GetGameObject().ActiveSelf());
    // One button is built for each question of topic 1: two under its first caption and one under
    // its second.
    EXPECT_EQ(questions->List_Template().size(), 3u);
}

TEST_F(ElfScreens, AQuestionOutsideTheLevelHasNoButtonAndItsGroupKeepsItsCaption) {
    ASSERT_TRUE(OpenWith());
    Panel_Question_Elf* panel = questions->View();
    // Switching the toggle runs its change handler, so the topic changes without a tap.
    panel->List_Toggle_Left[1].toggle->SetIsOn(true);
    EXPECT_EQ(questions->curPo.id, 2);
    ASSERT_EQ(questions->List_Template().size(), 1u);
    // The button of a hidden question is still built, only inactive, so the length of the template
    // list is not the number of visible questions.
    EXPECT_FALSE(questions->List_Template()[0]->ActiveSelf());
    EXPECT_TRUE(panel->List_SubTitle[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->List_SubTitle[0]->text, "进阶");
}

TEST_F(ElfScreens, APictureShowsOnlyWhileTheWindowIsOpen) {
    // This request comes before the window exists and is dropped, not kept for later, so the panel
    // is still hidden after the opening.
    Say(N::ELFVIEW_OPENPIC, std::vector<std::string>{"ElfPic", "Elf_Jump"});
    ASSERT_TRUE(OpenWith());
    EXPECT_FALSE(elf->View()->GO_Pic->GetGameObject().ActiveSelf());
    Say(N::ELFVIEW_OPENPIC, std::vector<std::string>{"ElfPic", "Elf_Jump"});
    EXPECT_TRUE(elf->View()->GO_Pic->GetGameObject().ActiveSelf());
    EXPECT_EQ(elf->View()->Image_Pic->sprite.atlas, "SpriteSheet/ElfPic");
    Tap(elf->View()->Btn_Clost_Panel_Pic);
    EXPECT_FALSE(elf->View()->GO_Pic->GetGameObject().ActiveSelf());
}

TEST_F(ElfScreens, TheConversationOutlivesTheWindow) {
    ASSERT_TRUE(OpenWith(std::vector<std::any>{std::int32_t{1}, std::string("轻功")}));
    Say(N::ELFVIEW_CLOSE);
    EXPECT_EQ(elf->View(), nullptr);
    Frames(3);
    ASSERT_TRUE(OpenWith(std::vector<std::any>{std::int32_t{1}, std::string("升级")}));
    // Two entries come from before the closing and two from after it, so neither closing nor
    // opening empties the list.
    EXPECT_EQ(answers->List_Data.size(), 4u);
}

TEST_F(ElfScreens, AWindowStillLoadingWhenItsMediatorGoesOpensWithoutIt) {
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    // A failed ASSERT returns from the test early, so the sink is reset by a destructor. The
    // object is declared after said and so is destroyed first, which keeps the sink from writing
    // to a vector that is gone.
    struct SinkReset {
        ~SinkReset() { host::UserLines::ResetForTests(); }
    } sinkReset;
    Say(N::ELFVIEW_OPEN);
    ASSERT_TRUE(UIManager::IsLoadingUI(ElfMediator::kPath));
    // The mediator pointers of the fixture dangle from here on, so the rest of the test asks only
    // UIManager and the collected lines.
    facade.reset();  // the mediators go with their facade while the window loads
    ASSERT_TRUE(FramesUntil([] { return !UIManager::IsLoadingUI(ElfMediator::kPath); }));
    EXPECT_NE(UIManager::GetUI("ElfView"), nullptr) << "the window itself still opens";
    EXPECT_EQ(std::count(said.begin(), said.end(), "assistant: the window opens"), 0)
        << "the gone mediator is not called";
}

}  // namespace
