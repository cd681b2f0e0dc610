// The camp choice and change window: the share bar and its marks, the walk from choosing to the
// request for a first join and for a change, the level rule of a change, the return button, and
// the answers that close the window.

#include "features/battle/camp/change/ChangeCampMediator.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/battle/camp/CampFixture.h"
#include "ui/dialog/MessageBox.h"

namespace {

// Walks the choice window from opening to closing, with the camp record and the role's level as
// input and the sent bytes, tips and widget states as output. Choosing a camp slides the window to
// a detail state, where the sure button starts either a first join or a change. A first join is
// confirmed in the shared message box; a change first asks the server for the price and then
// confirms in the window's own frame. Slides take time on the manual clock, so the tests let it
// run before they look at positions or marks.
class ChangeCampTest : public CampTest {
protected:
    // The view loads over several frames. The limit of 30 makes a load that never ends fail the
    // test instead of hanging it.
    ChangeCampMediator& Open() {
        ChangeCampMediator& window = Mediator<ChangeCampMediator>();
        window.ShowView();
        for (int i = 0; i < 30 && !window.view(); ++i) Frame();
        EXPECT_NE(window.view(), nullptr);
        return window;
    }
    // Opens the dialog's OK as the player would.
    static void DialogOk() {
        MessageBoxView* box = MessageBox::messageBoxView();
        ASSERT_NE(box, nullptr);
        host::GameObject* ok = box->GetGameObject().FindChild("BG/BtnOK");
        ASSERT_NE(ok, nullptr);
        host::PointerEventData event;
        PointerClickListener::Get(*ok).OnPointerClick(event);
    }
    static std::string DialogText() {
        MessageBoxView* box = MessageBox::messageBoxView();
        host::GameObject* msg = box ? box->GetGameObject().FindChild("BG/Msg") : nullptr;
        return msg ? msg->GetComponent<host::Text>()->text : "<none>";
    }
};

TEST_F(ChangeCampTest, TheShareBarPlacesItsMarkerAndNarrowsItNearAnEmptyCamp) {
    struct Case {
        std::int32_t left, right;
        float x, fill;
    };
    // The marker moves 3.24 units per point away from 50: a left share of 3 gives (3 - 50) * 3.24
    // = -152.28. Near an end the fill follows the smaller share as 0.49 + 0.04 * share: 3 gives
    // 0.61, 7 gives 0.77 and 0 gives 0.49.
    const std::vector<Case> cases = {{50, 50, 0, 1},
                                     {3, 97, -152.28f, 0.61f},
                                     {97, 3, 152.28f, 0.61f},
                                     {7, 93, -139.32f, 0.77f},
                                     {0, 100, -162, 0.49f}};
    ChangeCampMediator& window = Open();
    for (const Case& c : cases) {
        vo().m_zhangJianNum = c.left;
        vo().m_yinRenNum = c.right;
        // Set back to full before each redraw. Otherwise the 0.61 left by 3 to 97 would let 97 to
        // 3 pass without being computed.
        window.view()->m_bloodMiddleImg->fillAmount = 1;
        window.UpdateView();
        const ChangeCampView& view = *window.view();
        EXPECT_EQ(view.m_bloodZhangJianNumText->text, std::to_string(c.left) + "%");
        EXPECT_EQ(view.m_bloodYinRenNumText->text, std::to_string(c.right) + "%");
        EXPECT_FLOAT_EQ(view.m_bloodZhangJianImg->fillAmount, c.left / 100.0f);
        // Compared with a tolerance, since the position is the product of float arithmetic.
        EXPECT_NEAR(view.m_bloodMiddleImg->GetGameObject().GetTransform().LocalPosition().x, c.x, 1e-3)
            << c.left;
        EXPECT_NEAR(view.m_bloodMiddleImg->fillAmount, c.fill, 1e-5) << c.left;
    }
}

TEST_F(ChangeCampTest, TheClosedAndTheRecommendedCampsCarryTheirMarks) {
    // The same camp is both closed and recommended, so both marks must show on one side and
    // neither on the other.
    vo().m_limitCamp = 1;
    vo().m_recommendCamp = 1;
    ChangeCampMediator& window = Open();
    ChangeCampView& view = *window.view();
    EXPECT_FALSE(view.m_joinZhangJianBtn->interactable);
    // The image must stop taking raycasts too, besides the button being disabled.
    EXPECT_FALSE(view.m_joinZhangJianBtnImage->raycastTarget);
    EXPECT_TRUE(Shown(&ChangeCampView::Mark(*view.m_joinZhangJianBtn, "Limit")));
    EXPECT_TRUE(Shown(&ChangeCampView::Mark(*view.m_joinZhangJianBtn, "Recommend")));
    EXPECT_TRUE(view.m_joinYinRenBtn->interactable);
    EXPECT_FALSE(Shown(&ChangeCampView::Mark(*view.m_joinYinRenBtn, "Limit")));
    EXPECT_FALSE(Shown(&ChangeCampView::Mark(*view.m_joinYinRenBtn, "Recommend")));
    ASSERT_TRUE(Shown(view.m_limitTran));
    ASSERT_TRUE(Shown(view.m_recommendTran));
    EXPECT_EQ(view.m_limitTran->GetTransform().LocalPosition(), glm::vec3(-390, -35, 0));
    EXPECT_EQ(view.m_recommendTran->GetTransform().LocalPosition(), glm::vec3(-390, -35, 0));

    // Once a camp is selected the marks stay hidden through every redraw, until the way back.
    window.JoinYinRenOnClick();
    window.UpdateView();
    Seconds(0.5);
    EXPECT_FALSE(Shown(view.m_limitTran));
    EXPECT_FALSE(Shown(view.m_recommendTran));
    window.Return();
    Seconds(0.5);
    EXPECT_TRUE(Shown(view.m_limitTran));
    EXPECT_TRUE(Shown(view.m_recommendTran));

    // A role with a camp sees no recommendation.
    vo().m_camp = 2;
    window.UpdateView();
    EXPECT_FALSE(Shown(view.m_recommendTran));
    EXPECT_FALSE(Shown(&view.m_joinYinRenBtn->GetGameObject())) << "its own camp's choose button";
    EXPECT_TRUE(Shown(&view.m_joinZhangJianBtn->GetGameObject()));
}

TEST_F(ChangeCampTest, AFirstJoinAsksOnceAndSendsTheCampAndWhetherItWasRecommended) {
    // Far below 40: the level rule belongs to a change and must not stop a first join.
    role().level = 10;
    vo().m_recommendCamp = 2;
    ChangeCampMediator& window = Open();
    Click(window.view()->m_joinYinRenBtn);
    Seconds(0.5);
    EXPECT_TRUE(Shown(window.view()->m_yinRenClickJoinTran));
    EXPECT_FALSE(Shown(window.view()->m_bloodTran));
    Click(window.view()->m_sureJoinYinRenBtn);
    EXPECT_EQ(DialogText(), "你确定加入<color=#62dd82>隐刃</color>阵营为其效力吗（40级后可以转换阵营）");
    EXPECT_TRUE(Sent().empty()) << "nothing before the dialog's OK";
    DialogOk();
    // Length 4, id 0x4B66 = 19302, camp 2, then 1 because camp 2 is the recommended one.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x04, 0x66, 0x4B, 0x02, 0x01}}));

    // The other camp, not the recommended one; the answer closes the window, failure or not.
    window.YinRenLetMeSee();
    Seconds(0.5);
    Click(window.view()->m_joinZhangJianBtn);
    Seconds(0.5);
    Click(window.view()->m_sureJoinZhangJianBtn);
    EXPECT_EQ(DialogText(), "你确定加入<color=#62dd82>仗剑</color>阵营为其效力吗（40级后可以转换阵营）");
    DialogOk();
    // Camp 1 with a last byte of 0, as the recommendation is still camp 2.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x04, 0x66, 0x4B, 0x01, 0x00}}));
    // Result 2 is a refusal: it raises a tip, and the window closes all the same.
    Feed(19302, {2});
    EXPECT_EQ(window.view(), nullptr);
    EXPECT_FALSE(window.isShowTip);
    EXPECT_EQ(Tips(), std::vector<std::string>{"已经有了阵营！"});
}

TEST_F(ChangeCampTest, AChangeNeedsLevel40ThenThePriceThenTheFrame) {
    vo().m_camp = 1;
    // One level short of the limit; the retry below at exactly 40 goes through, so the limit is
    // inclusive.
    role().level = 39;
    ChangeCampMediator& window = Open();
    window.JoinYinRenOnClick();
    Seconds(0.5);
    Click(window.view()->m_sureJoinYinRenBtn);
    EXPECT_EQ(Tips(), std::vector<std::string>{"等级达到40级才能转换阵营，请先提升等级"});
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(window.tempCamp, 0) << "a refused change chooses nothing";

    role().level = 40;
    Click(window.view()->m_sureJoinYinRenBtn);
    // Id 19308 asks for the price. Nothing is changed yet, and the camp is not part of the
    // request.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x6C, 0x4B}}));
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << "a change asks in its own frame";
    ChangeCampView& view = *window.view();
    EXPECT_FALSE(Shown(view.m_ensureFrame)) << "the frame waits for the price";
    EXPECT_EQ(view.m_cancelBtnText->text, "我再想想");
    EXPECT_EQ(view.m_okBtnText->text, "确认转换");
    EXPECT_FALSE(Shown(&view.m_freeDesc->GetGameObject()));

    // After the leading 0 the price follows low byte first: 0xF4, 0x01 is 0x01F4 = 500, the figure
    // in the frame's text.
    Feed(19308, {0, 0xF4, 0x01});
    EXPECT_TRUE(Shown(view.m_ensureFrame));
    EXPECT_EQ(view.m_changeDesc->text, "确定花500元宝，转换到隐刃阵营吗？");
    Click(view.m_cancelBtn);
    EXPECT_FALSE(Shown(view.m_ensureFrame));
    // Cancelling hides the frame but keeps the chosen camp: a new price answer reopens it, and OK
    // then sends camp 2 without another choice.
    Feed(19308, {0, 0xF4, 0x01});
    Click(view.m_okBtn);
    // The single entry also shows that neither the cancel nor the price answers sent anything.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x03, 0x67, 0x4B, 0x02}}));
    Feed(19303, {1, 2});
    EXPECT_EQ(window.view(), nullptr);
    // The role's camp moves with the server's answer, not with the tap on OK.
    EXPECT_EQ(role().camp, 2);
}

TEST_F(ChangeCampTest, ReturnGoesBackFromASelectedCampThenCloses) {
    ChangeCampMediator& window = Open();
    // Lets the opening slide finish; the positions below are the resting ones.
    Seconds(0.7);
    ChangeCampView& view = *window.view();
    EXPECT_EQ(view.m_zhangJianTran->GetTransform().LocalPosition().x, -446);
    EXPECT_EQ(view.m_yinRenTran->GetTransform().LocalPosition().x, 462);
    EXPECT_EQ(view.m_zhangJianFlagTran->GetTransform().LocalPosition(), glm::vec3(375, 211, 0));
    EXPECT_FLOAT_EQ(view.m_yinRenFlagcg->alpha, 1);

    Click(view.m_joinZhangJianBtn);
    Seconds(0.5);
    EXPECT_EQ(view.m_returnBtnIndex, 1);
    // Both halves slide right by the same 428 units: -446 becomes -18 and 462 becomes 890.
    EXPECT_EQ(view.m_zhangJianTran->GetTransform().LocalPosition().x, -18);
    EXPECT_EQ(view.m_yinRenTran->GetTransform().LocalPosition().x, 890);
    EXPECT_TRUE(window.isShowTip);
    Click(view.m_returnBtn);
    Seconds(0.5);
    // The index decides what the return button does: at 1 it goes back to the choice, at 0 it
    // closes the window.
    EXPECT_EQ(view.m_returnBtnIndex, 0);
    EXPECT_FALSE(window.isShowTip);
    EXPECT_TRUE(Shown(view.m_bloodTran));
    EXPECT_TRUE(Shown(view.m_zhangJianNormalTran));
    EXPECT_FALSE(Shown(view.m_zhangJianClickJoinTran));
    Click(view.m_returnBtn);
    EXPECT_EQ(window.view(), nullptr);
}

}  // namespace
