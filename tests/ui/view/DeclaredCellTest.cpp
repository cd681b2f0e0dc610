#include "ui/view/DeclaredCell.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/ObjectPath.h"

namespace {

using host::GameObject;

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

    static auto Widgets() {
        return std::array{
            Widget<&OfferCell::txtName>("Name"),
            Widget<&OfferCell::imgBack>("Back"),
            Widget<&OfferCell::btnBuy>("Back/Buy"),
            ObjectAt<&OfferCell::goMark>("Mark"),
        };
    }

protected:
    void OnBound() override { ++wired; }
    void OnRenderer() override {
        Bind();
        const auto offer = DataIf<Offer>();
        drawn = offer ? offer->name : "-";
    }
};

// A cell whose missing parts are bare objects, as rows built in code make them.
class BareCell : public DeclaredCell<BareCell> {
public:
    host::Text* txtValue = nullptr;
    static auto Widgets() { return std::array{Widget<&BareCell::txtValue>("Box/Value")}; }
    static GameObject& PartObject(GameObject& root, std::string_view path) {
        return ObjectAtPath(root, path, [](GameObject&, GameObject&) {});
    }
};

int ChildrenNamed(GameObject& parent, const std::string& name) {
    int count = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) count += parent.GetChild(i).Name() == name;
    return count;
}

class DeclaredCellTest : public ::testing::Test {
protected:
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

}  // namespace
