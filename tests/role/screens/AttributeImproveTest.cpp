/*
 * Checks how an announced attribute change is compared with the list taken before it, and how the
 * popup that shows the changed lines behaves. The comparison test drives the mediator with
 * notifications: one delivers the old list, the role's record is then replaced, and a second one
 * asks for the show. The popup test opens the panel through UIManager, hands it to the mediator
 * and mostly calls the view directly; there the notifications serve to move it away for the NPC
 * dialog. Both tests start from the facade, role proxy and mediator set up in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoleScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/attribute/AttributeImproveMediator.h"
#include "util/cd/GameCDMgr.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

using role_screens_test::RoleScreensTest;

RoleAttributesVO Attributes(std::vector<RoleAttributePair> pairs) {
    RoleAttributesVO vo;
    vo.listRoleAttribute = std::move(pairs);
    return vo;
}

class AttributeImproveTest : public RoleScreensTest {
protected:
    // Both pointers are fetched after MakeFacade, because its callbacks are what register the two
    // objects.
    void SetUp() override {
        RoleScreensTest::SetUp();
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
                   [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<AttributeImproveMediator>()); },
                   {});
        mediator = facade->RetrieveMediator<AttributeImproveMediator>(AttributeImproveMediator::NAME);
        role = RoleInfoProxy::Current();
    }
    // The update as the attribute decoder announces it: the list before, the merge, the show.
    void Update(const std::vector<RoleAttributePair>& before, const std::vector<RoleAttributePair>& after) {
        // The old list has to be announced before the show, which compares against the snapshot it
        // leaves. Each step gets its own list object, so a change to the role's record cannot
        // alter the snapshot.
        Say(NotificationConstant::UPDATE_ROLE_ATTR_CHANGE, Attributes(before));
        role->roleAttributes(std::make_unique<RoleAttributesVO>(Attributes(after)));
        Say(NotificationConstant::SHOW_ROLE_ATTR_CHANGE, Attributes(after));
    }

    // Borrowed pointers: the objects were handed to the facade as unique_ptr.
    AttributeImproveMediator* mediator = nullptr;
    RoleInfoProxy* role = nullptr;
};

TEST_F(AttributeImproveTest, TheTestTellsWhetherAnAttributeOfTheSnapshotChanged) {
    role->roleAttributes(std::make_unique<RoleAttributesVO>(Attributes({{1, 10}})));
    Say(NotificationConstant::SHOW_ROLE_ATTR_CHANGE, Attributes({{1, 10}}));
    EXPECT_EQ(mediator->LastShow(), false) << "no snapshot yet";

    struct Case {
        std::vector<RoleAttributePair> before, after;
        bool changed;
    };
    // The order matters. The last case ends in true with {1, 10} as its old list, and both the
    // snapshot check and the muted part below read what it leaves behind.
    const Case cases[] = {
        {{{1, 10}, {2, 5}}, {{1, 10}, {2, 6}}, true},
        {{{1, 10}}, {{1, 10}, {9, 3}}, false},  // an id only after the update is no change
        {{{1, 10}}, {{1, 10}}, false},
        {{{1, 10}}, {{1, 10}, {1, 11}}, true},  // a later pair of the same id differs
    };
    for (const Case& c : cases) {
        Update(c.before, c.after);
        EXPECT_EQ(mediator->LastShow(), c.changed);
    }
    ASSERT_NE(mediator->Snapshot(), nullptr);
    EXPECT_EQ(mediator->Snapshot()->listRoleAttribute, (std::vector<RoleAttributePair>{{1, 10}}));

    // While cool-down 29 runs the show does nothing.
    GameCDMgr::getInstance().startCDTimer(AttributeImproveMediator::kMuteCD, 5, 0.2f);
    Update({{1, 10}}, {{1, 12}});
    EXPECT_EQ(mediator->LastShow(), true) << "unchanged from the last test made";
    // Equal lists give false when they are compared, as in the third case, so a true here proves
    // that the muted show left the old result alone. The step before could not tell, since 10 to
    // 12 gives true either way.
    Update({{1, 12}}, {{1, 12}});
    EXPECT_EQ(mediator->LastShow(), true);
}

TEST_F(AttributeImproveTest, ThePopupsLinesAndItsCloseTwoSecondsAfterTheLastHide) {
    BaseUIView* shown = UIManager::ShowUI("UI/AttributeImprove/AttributeImprovePanel", CanvasLayerOption::Game, false,
                                          false, false);
    auto* view = dynamic_cast<AttributeImproveView*>(shown);
    ASSERT_NE(view, nullptr);
    mediator->SetView(view);
    view->UpdateRoleAttr(1, "臂力", "10", "12", true);
    view->UpdateRoleAttr(2, "身法", "8", "7", false);
    // Index 1 comes a second time, so its line is updated in place and the count below stays at
    // two.
    view->UpdateRoleAttr(1, "臂力", "12", "15", true);
    host::GameObject& content = view->Content();
    ASSERT_EQ(content.ChildCount(), 2u) << "a line is made once per index";
    auto* second = SceneObjectUtility::GetChild(content, "AttributeItem2")->GetComponent<AttribueImproveItemView>();
    EXPECT_EQ(second->m_attriFinalNumText->text, "7");
    // This line was sent with false as its last argument, for 8 falling to 7, which selects the
    // down arrow and the low colour.
    EXPECT_FALSE(second->m_upImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(second->m_downImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(second->m_attriFinalNumText->color, second->m_colorLow);
    // HideLine switches off the line's image, while HideAll deactivates the item's whole object.
    view->HideLine(2);
    EXPECT_FALSE(second->m_lineImage->GetGameObject().ActiveSelf());
    view->HideAll();
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());

    // The NPC dialog moves it away and back.
    Say(NotificationConstant::OPEN_NPCDIALOGPANEL_STATE, true);
    EXPECT_FLOAT_EQ(view->GetGameObject().GetTransform().Position().x, -1000);
    Say(NotificationConstant::OPEN_NPCDIALOGPANEL_STATE, false);
    EXPECT_EQ(view->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition(), glm::vec2(0, 0));

    // Closing is delayed, and a further call restarts the delay. After both batches of 45 frames 3
    // s have passed since the first hide but 1.5 s since the second, so a delay counted from the
    // first call would already have closed the panel.
    view->Hide();
    Frames(45);  // 1.5 s
    view->Hide();
    Frames(45);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf()) << "2 s from the second hide";
    ASSERT_TRUE(FramesUntil([&] { return !view->GetGameObject().ActiveSelf(); }));
    EXPECT_NE(UIManager::GetUI(AttributeImproveView::kAssetName), nullptr) << "hidden, not destroyed";
}

}  // namespace
