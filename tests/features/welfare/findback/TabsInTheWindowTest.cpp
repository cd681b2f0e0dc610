// The welfare window hands the find-back and questionnaire tabs their screens: each mediator keeps
// the screen loaded into its tab's container and draws it, and the questionnaire's acknowledgement
// lays the window out again without its tab.

#include <gtest/gtest.h>

#include <memory>

#include "core/facts/SharedFactsSeams.h"
#include "features/welfare/window/WelfareMediator.h"
#include "features/welfare/window/WelfareView.h"
#include "features/welfare/window/findback/Welfare_AwardFindView.h"
#include "features/welfare/window/questionnaire/SurveyQuestionnaireView.h"
#include "features/welfare/window/questionnaire/Welfare_QuestionNaireMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "tests/features/welfare/findback/AwardFindFixture.h"

namespace {

using namespace findback_test;

class FindBackInTheWindowTest : public AwardFindTest {
protected:
    void SetUp() override {
        AwardFindTest::SetUp();
        // The questionnaire row gives that tab something to draw; its title is the text checked
        // once the tab is open.
        WriteTables(
            {{"AwardRetrieve", kRetrieveRows},
             {"GameSystem", kSystemRows},
             {"NewItem", kItemRows},
             {"QuestionNaire",
              R"(<R id="51" groupId="5" titleId="1" type="3" content="想说什么？" title="江湖问卷" description="答完有礼"/>)"}});
        // Every system reads as closed, so no tab state in this test can rest on one being open.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t) { return false; });
        facade->RegisterMediator(std::make_unique<WelfareMediator>());
        facade->RegisterMediator(std::make_unique<Welfare_QuestionNaireMediator>());
    }
    static WelfareMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<WelfareMediator>(WelfareMediator::NAME);
    }
    // This mediator is not registered in the SetUp above, so it has to come from the base fixture.
    // The result is dereferenced at once, as in the two neighbouring helpers, and therefore must
    // be registered before the call.
    static Welfare_AwardFindMediator& FindBack() {
        return *host::Facade::Current()->RetrieveMediator<Welfare_AwardFindMediator>(
            Welfare_AwardFindMediator::NAME);
    }
    static Welfare_QuestionNaireMediator& Questionnaire() {
        return *host::Facade::Current()->RetrieveMediator<Welfare_QuestionNaireMediator>(
            Welfare_QuestionNaireMediator::NAME);
    }
    // A missing screen or container gives false, so the expectation fails instead of the test
    // crashing.
    static bool Inside(const BaseUIView* screen, const host::Component* container) {
        return screen && container && screen->GetGameObject().IsChildOf(container->GetGameObject());
    }
};

TEST_F(FindBackInTheWindowTest, EachTabsMediatorDrawsTheScreenOfItsContainer) {
    // The entry is put straight into the proxy, with no server involved. AwardInfo then has to run
    // before the window is opened, since it works out the tab's state from the list.
    proxy->list = {AwardFindData{9, 1, kNow + 90000, 0, 0, 0}};
    proxy->AwardInfo();
    welfare->ShowView(5);
    // Tab 3 is find-back and tab 4 the questionnaire, the same numbers that index BtnStateList and
    // DicTabRedPoint below.
    welfare->initData(3);
    // The screen reaches its mediator only after some frames, so the test waits for myPanel before
    // it looks at the container.
    ASSERT_TRUE(FramesUntil([] { return FindBack().myPanel() != nullptr; }));
    WelfareView* window = Window().view();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Inside(FindBack().myPanel(), window->Panel_AwardZhaoLing));
    ASSERT_EQ(FindBack().listData().size(), 1u);
    // Checks that the mediator holds the entry set above, not merely that a screen was loaded.
    EXPECT_EQ(FindBack().listData()[0]->id, 9);

    Window().Selescted(4);
    // The questionnaire mediator gets its panel only once its tab is selected, so this needs its
    // own wait.
    ASSERT_TRUE(FramesUntil([] { return Questionnaire().myPanel() != nullptr; }));
    EXPECT_TRUE(Inside(Questionnaire().myPanel(), window->Panel_OtherFulil));
    EXPECT_EQ(Questionnaire().myPanel()->text_Title->text, "江湖问卷");

    // The server took the answers: the tab leaves and the window falls back to its first tab.
    welfare->ResponseData();
    // Asserted first because the lines below index into the list.
    ASSERT_EQ(welfare->BtnStateList.size(), 8u);
    EXPECT_EQ(welfare->BtnStateList[4], 0);
    // Find-back keeps its state: the acknowledgement takes away the questionnaire tab alone, along
    // with its red point.
    EXPECT_EQ(welfare->BtnStateList[3], 1);
    EXPECT_EQ(welfare->DicTabRedPoint[4], 0);
}

}  // namespace
