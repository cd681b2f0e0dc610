/*
 * Checks cells that declare their parts as rows, each tying a member to a child path, and that
 * have those members filled by Bind. Widget, ObjectAt and ComponentAt rows build what is absent,
 * while a FoundWidget row leaves its member empty. Rows are worked through in order, which fixes
 * the order of the children built, and a nested cell is bound at its own row. The tests start from
 * a bare object or from one that already has parts, then look at members, child counts and what
 * the hooks recorded.
 */
#include "ui/view/DeclaredCell.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/ObjectPath.h"

namespace {

using host::GameObject;

// The record a cell draws. It travels in a ListRecord as a shared pointer, and the cell asks for
// it by type.
struct Offer {
    std::string name;
};

// A list cell with a title, a buy button below a backing, a mark object and a count on the cell
// itself; a tap on the button selects the cell.
class OfferCell : public DeclaredCell<OfferCell, DynamicInfinityItem> {
public:
    host::Text* txtName = nullptr;
    host::Button* btnBuy = nullptr;
    host::Image* imgBack = nullptr;
    GameObject* goMark = nullptr;
    int wired = 0;
    std::string drawn;

    // Back has a row of its own and is also the parent in Back/Buy. Both rows must lead to one
    // object, or the button would land below a second backing.
    static auto Widgets() {
        return std::array{
            Widget<&OfferCell::txtName>("Name"),
            Widget<&OfferCell::imgBack>("Back"),
            Widget<&OfferCell::btnBuy>("Back/Buy"),
            ObjectAt<&OfferCell::goMark>("Mark"),
        };
    }

protected:
    // Counts the bindings, so a hook that ran again on a repeated Bind would show.
    void OnBound() override { ++wired; }
    void OnRenderer() override {
        // Drawing binds first, so a cell that gets data before anyone has called Bind still has
        // its parts. On a bound cell the call builds and wires nothing.
        Bind();
        // DataIf yields nothing when the record holds another type. An int record therefore draws
        // "-" and does not leave the last offer's name standing.
        const auto offer = DataIf<Offer>();
        drawn = offer ? offer->name : "-";
    }
};

// A cell whose missing parts are bare objects, as rows built in code make them.
class BareCell : public DeclaredCell<BareCell> {
public:
    host::Text* txtValue = nullptr;
    static auto Widgets() { return std::array{Widget<&BareCell::txtValue>("Box/Value")}; }
    // A static function cannot be virtual, so the base reaches this one through its BareCell
    // argument, and the name and parameters must fit that call. The empty callback adds nothing to
    // the objects that ObjectAtPath makes, which is why Box ends up without a RectTransform.
    static GameObject& PartObject(GameObject& root, std::string_view path) {
        return ObjectAtPath(root, path, [](GameObject&, GameObject&) {});
    }
};

// A row of badges: each slot a declared part of its own, bound with the row.
class BadgeCell : public DeclaredCell<BadgeCell> {
public:
    // The number after the member in a row picks the slot, so each badge has a row and a path of
    // its own. Slots are null until bound.
    std::array<host::Image*, 2> imgBadges{};
    host::Text* txtLevel = nullptr;
    static auto Widgets() {
        return std::array{
            Widget<&BadgeCell::imgBadges, 0>("Badge0"),
            Widget<&BadgeCell::imgBadges, 1>("Badge1"),
            Widget<&BadgeCell::txtLevel>("Badge1/Level"),
        };
    }
};

// A standings row whose elements are each optional, beside a cell of badges, a layout group and two
// slots of an array.
class StandingCell : public DeclaredCell<StandingCell, DynamicInfinityItem> {
public:
    // A FoundWidget row without a match leaves its pointer null or its handle empty, so code using
    // the name, camp or score has to test it first.
    host::Text* txtName = nullptr;
    host::Image* imgCamp = nullptr;
    host::Handle<host::Text> txtScore;
    BadgeCell* badges = nullptr;
    host::CanvasGroup* group = nullptr;
    std::array<GameObject*, 2> goSlots{};

    // Two rows share the path Badges, so the nested cell and the group end up on one object. The
    // row of slot 1 stands before that of slot 0, which lets a test tell row order from index
    // order.
    static auto Widgets() {
        return std::array{
            FoundWidget<&StandingCell::txtName>("Name"),
            FoundWidget<&StandingCell::imgCamp>("Camp"),
            FoundWidget<&StandingCell::txtScore>("Box/Score"),
            ComponentAt<&StandingCell::badges>("Badges"),
            ComponentAt<&StandingCell::group>("Badges"),
            ObjectAt<&StandingCell::goSlots, 1>("Slots/Slot1"),
            ObjectAt<&StandingCell::goSlots, 0>("Slots/Slot0"),
        };
    }
};

// Looks at direct children only, so a nested part is counted by passing its own parent. A lookup
// by path returns one object and would not reveal a double.
int ChildrenNamed(GameObject& parent, const std::string& name) {
    int count = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) count += parent.GetChild(i).Name() == name;
    return count;
}

class DeclaredCellTest : public ::testing::Test {
protected:
    // The engine is built from the clock, so the clock must be declared first: members are
    // constructed in the order of declaration and destroyed in reverse.
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(DeclaredCellTest, ACellWithoutLayoutBuildsEveryDeclaredPartOnceAndWiresOnce) {
    GameObject& root = GameObject::Create("Offer");
    OfferCell& cell = root.AddComponent<OfferCell>();
    cell.Bind();
    ASSERT_TRUE(cell.Bound());
    ASSERT_NE(cell.txtName, nullptr);
    EXPECT_EQ(&cell.txtName->GetGameObject(), root.FindChild("Name"));
    ASSERT_NE(cell.btnBuy, nullptr);
    EXPECT_EQ(&cell.btnBuy->GetGameObject(), root.FindChild("Back/Buy"));
    EXPECT_EQ(&cell.imgBack->GetGameObject(), root.FindChild("Back"));
    EXPECT_EQ(cell.goMark, root.FindChild("Mark"));
    // A built part is a small rectangle, so that it can be tapped without art.
    const auto* rect = cell.btnBuy->GetGameObject().GetComponent<host::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(120, 32));
    EXPECT_EQ(cell.wired, 1);
    // Binding again builds and wires nothing more.
    cell.Bind();
    EXPECT_EQ(cell.wired, 1);
    EXPECT_EQ(ChildrenNamed(root, "Back"), 1);
    EXPECT_EQ(ChildrenNamed(*root.FindChild("Back"), "Buy"), 1);
}

TEST_F(DeclaredCellTest, TheLayoutsPartsAreBoundNotDoubledAndARecordOfAnotherTypeDrawsNothing) {
    // Registrations outlast a test, so they are cleared first. The layout names OfferCell as a
    // component type, which must be registered before the layout is instantiated.
    host::Template::ResetComponentsForTests();
    host::Template::RegisterComponent(
        "OfferCell", [](GameObject& object, const nlohmann::json&) { object.AddComponent<OfferCell>(); });
    const auto layout = host::Template::Parse(R"({"name": "Offer", "components": [{"type": "OfferCell"}],
        "children": [{"name": "Name", "widgets": ["Text"], "text": "?"},
                     {"name": "Back", "widgets": ["Image"],
                      "children": [{"name": "Buy", "widgets": ["Button"], "text": "Buy"}]}]})");
    GameObject& root = layout->Instantiate(nullptr);
    OfferCell* cell = root.GetComponent<OfferCell>();
    ASSERT_NE(cell, nullptr);
    // Bind has not been called by the test: SetData leads to OnRenderer, which binds and then
    // draws.
    cell->SetData(ListRecord(std::make_shared<Offer>(Offer{"tea"})));
    EXPECT_EQ(cell->drawn, "tea");
    EXPECT_EQ(cell->txtName, root.FindChild("Name")->GetComponent<host::Text>());
    EXPECT_EQ(cell->btnBuy, root.FindChild("Back/Buy")->GetComponent<host::Button>());
    EXPECT_EQ(ChildrenNamed(root, "Name"), 1);
    EXPECT_EQ(ChildrenNamed(*root.FindChild("Back"), "Buy"), 1);
    // Only the mark the layout lacks was built.
    EXPECT_NE(root.FindChild("Mark"), nullptr);
    cell->SetData(ListRecord(std::make_shared<int>(3)));
    EXPECT_EQ(cell->drawn, "-");
}

TEST_F(DeclaredCellTest, ACellsOwnPartObjectBuildsItsMissingParts) {
    GameObject& root = GameObject::Create("Bare");
    BareCell& cell = root.AddComponent<BareCell>();
    cell.Bind();
    GameObject* value = root.FindChild("Box/Value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(&cell.txtValue->GetGameObject(), value);
    EXPECT_EQ(root.FindChild("Box")->GetComponent<host::RectTransform>(), nullptr);
}

TEST_F(DeclaredCellTest, FoundRowsBuildNothingSlotsAndCellsBelowAreBuiltInTheOrderOfTheRows) {
    GameObject& root = GameObject::Create("Standing");
    StandingCell& cell = root.AddComponent<StandingCell>();
    cell.Bind();
    EXPECT_EQ(cell.txtName, nullptr);
    EXPECT_EQ(cell.imgCamp, nullptr);
    EXPECT_FALSE(cell.txtScore);
    EXPECT_EQ(root.FindChild("Name"), nullptr);
    // Not even the parent on a found row's path is made: Box/Score leaves no Box behind.
    EXPECT_EQ(root.FindChild("Box"), nullptr);
    // The cell below was bound at its row: its parts come before the slots.
    ASSERT_NE(cell.badges, nullptr);
    EXPECT_TRUE(cell.badges->Bound());
    EXPECT_EQ(&cell.badges->GetGameObject(), root.FindChild("Badges"));
    EXPECT_EQ(&cell.badges->imgBadges[1]->GetGameObject(), root.FindChild("Badges/Badge1"));
    EXPECT_NE(root.FindChild("Badges/Badge1/Level"), nullptr);
    EXPECT_EQ(&cell.group->GetGameObject(), root.FindChild("Badges"));
    // These are Badges and Slots. The found rows added nothing, and the two rows for Badges share
    // one child.
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(root.GetChild(0).Name(), "Badges");
    GameObject& slots = root.GetChild(1);
    ASSERT_EQ(slots.ChildCount(), 2u);
    EXPECT_EQ(slots.GetChild(0).Name(), "Slot1") << "slots are built in the order of their rows";
    // Slot1 was built first, so index 0 of the member is the second child. The member follows the
    // index given in the row, the child order follows the row's place.
    EXPECT_EQ(cell.goSlots[0], &slots.GetChild(1));
    EXPECT_EQ(cell.goSlots[1], &slots.GetChild(0));
}

TEST_F(DeclaredCellTest, AFoundRowTakesTheLayoutsWidgetAndNoneWhereItsObjectLacksOne) {
    GameObject& root = GameObject::Create("Standing");
    host::Text& name = GameObject::Create("Name", &root).AddComponent<host::Text>();
    // Camp exists but carries no Image. The found row must not add one, so its member stays null.
    GameObject::Create("Camp", &root);
    host::Text& score =
        GameObject::Create("Score", &GameObject::Create("Box", &root)).AddComponent<host::Text>();
    StandingCell& cell = root.AddComponent<StandingCell>();
    cell.Bind();
    EXPECT_EQ(cell.txtName, &name);
    EXPECT_EQ(cell.imgCamp, nullptr);
    EXPECT_EQ(root.FindChild("Camp")->GetComponent<host::Image>(), nullptr);
    EXPECT_EQ(cell.txtScore.Get(), &score);
}

}  // namespace
