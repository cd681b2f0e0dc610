/*
 * Exercises the attribute detail popup inside the role window: how it is filled, hidden, shown
 * again and lost with its parent. The tests open it through OpenPopup, then read its lines by
 * attribute number with Value and Title. They compare Detail().View() by address or by parent to
 * tell a reused popup from a new one.
 */
#include <gtest/gtest.h>

#include "RoleWindowFixture.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"

namespace role_screens_test {
namespace {

using NC = NotificationConstant;

class RoleDetail : public RoleWindowTest {
protected:
    // Opens the window on its first tab and clicks the detail button. It returns void because
    // ASSERT_NE leaves the enclosing function with a plain return.
    void OpenPopup() {
        Open(0);
        ClickOn(std::string(kPanel) + "/DetailAttriBtn");
        ASSERT_NE(Detail().View(), nullptr);
    }
    std::string Value(std::size_t i) {
        host::Text* text = RoleDetailView::Entry(Detail().View()->attriValueChildTansArray, i);
        return text ? text->text : "<none>";
    }
    std::string Title(std::size_t i) {
        host::Text* text = RoleDetailView::Entry(Detail().View()->attriTitleChildTansArray, i);
        return text ? text->text : "<none>";
    }
};

TEST_F(RoleDetail, ThePopupListsEveryAttributeAndBothPowers) {
    OpenPopup();
    RoleDetailView& view = *Detail().View();
    EXPECT_TRUE(view.GetGameObject().IsChildOf(Panel()->detailParentObj->GetGameObject()));
    EXPECT_EQ(Value(1), "11");
    EXPECT_EQ(Value(8), "2000");
    // Entries 47 and 48 hold the two powers, not ordinary attributes.
    EXPECT_EQ(Value(47), "12345");
    EXPECT_EQ(Value(48), "23456");
    EXPECT_EQ(Title(1), "臂力");
    EXPECT_EQ(Title(7), "") << "an attribute without a row has no name";
}

TEST_F(RoleDetail, ThePowerLineFollowsPowerChangesWhileHidden) {
    OpenPopup();
    // Taken before the close click because that click only deactivates the popup; the object lives
    // on and can still be checked.
    host::GameObject& popup = Detail().View()->GetGameObject();
    ClickOn(std::string(kPanel) + "/DetailParent/RoleDetailAttributeTemplate/Bg/CommonTitle/BtnClose/Close");
    EXPECT_FALSE(popup.ActiveSelf());
    // The model changes first and the notification follows, since the refill reads the power from
    // the role info.
    Role().roleBaseInfo().power = 999;
    Say(NC::BATTLE_POWER_CHANGE);
    EXPECT_EQ(Value(47), "999");
    Say(NC::ROLE_ATTRIBUTE_DETAIL_SHOW, &Panel()->detailParentObj->GetGameObject());
    EXPECT_EQ(Detail().View(), popup.GetComponent<RoleDetailView>()) << "the same popup, shown again";
    EXPECT_TRUE(popup.ActiveSelf());
}

TEST_F(RoleDetail, ClosingTheWindowDestroysThePopupAndTheNextWindowGetsANewOne) {
    OpenPopup();
    // A handle turns false once its object is destroyed, so it can be tested after the close,
    // where a plain reference would dangle.
    host::Handle<host::GameObject> first(Detail().View()->GetGameObject());
    Say(NC::ROLE_ATTRIBUTE_TAB_HIDE);
    Frames(20);
    EXPECT_FALSE(first);
    EXPECT_EQ(Detail().View(), nullptr);
    OpenPopup();
    EXPECT_TRUE(Detail().View()->GetGameObject().IsChildOf(Panel()->detailParentObj->GetGameObject()))
        << "the parent of the new window is taken";
}

TEST_F(RoleDetail, APopupThatDiedWithoutBeingClosedCountsAsAbsent) {
    OpenPopup();
    // Takes the popup down along with its parent, without any hide or close notification reaching
    // the mediator.
    host::Engine::Destroy(Panel()->detailParentObj->GetGameObject());
    Frame();
    EXPECT_EQ(Detail().View(), nullptr);
    // An update that arrives while no popup exists has to pass without touching the dead one.
    Say(NC::ROLE_ATTRIBUTE_UPDATE);
    // The old parent is gone, so the next show needs another; the popup must follow the parent
    // given in the notification body.
    host::GameObject& parent = host::GameObject::Create("OtherParent", &Panel()->GetGameObject());
    Say(NC::ROLE_ATTRIBUTE_DETAIL_SHOW, &parent);
    ASSERT_NE(Detail().View(), nullptr);
    EXPECT_TRUE(Detail().View()->GetGameObject().IsChildOf(parent));
}

TEST_F(RoleDetail, AShortTemplateNumbersItsActiveTextsAndShowsNoPowerLines) {
    // Ten values, the third inactive: the texts after it stand one attribute lower.
    std::string values;
    for (int i = 1; i <= 10; ++i)
        values += std::string(i > 1 ? "," : "") + R"({"name": ")" + std::to_string(i) +
                  R"(", "widgets": ["Text"])" + (i == 3 ? R"(, "active": false)" : "") + "}";
    // Registered under the mediator's own path before the popup opens, so the popup is built from
    // this layout. It has a value branch only, with no title nodes.
    host::Resources::Instance().Add(
        RoleDetailMediator::kUIPath,
        R"({"name": "RoleDetailAttributeTemplate", "components": [{"type": "RoleDetailView"}], "children": [)"
        R"({"name": "Bg", "children": [{"name": "ContentScrollView", "children": [{"name": "Viewport", )"
        R"("children": [{"name": "Content", "children": [{"name": "Attributes", "children": [)"
        R"({"name": "AttributesValue", "children": [)" +
            values + "]}]}]}]}]}]}]}");
    OpenPopup();
    RoleDetailView& view = *Detail().View();
    // Index 0 is the node itself, and children 1 and 2 keep their numbers. Child 3 is inactive and
    // left out, so child 4 lands on index 3 and receives 33. The indices end at 9, far below the
    // power entries 47 and 48.
    ASSERT_EQ(view.attriValueChildTansArray.size(), 10u) << "the node and its nine active texts";
    // Looked up by node name, not through the array, to show which text on screen received the
    // value.
    host::GameObject* fourth = view.GetGameObject().FindChild(std::string(RoleDetailView::kValuePath) + "/4");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->GetComponent<host::Text>()->text, "33") << "attribute 3's value";
    EXPECT_EQ(Value(2), "22");
    Say(NC::ROLE_ATTRIBUTE_DETAIL_SHOW, &Panel()->detailParentObj->GetGameObject());
    EXPECT_EQ(Detail().View(), &view) << "a second show while up only refills";
}

}  // namespace
}  // namespace role_screens_test
