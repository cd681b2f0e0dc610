/*
 * Checks that a press on one object scales another: the button's UIScale takes 0.05 off the target
 * cell's own 1.2, and release puts 1.2 back while the button stays at 1.
 */
#include <gtest/gtest.h>

#include "features/items/widgets/ItemCellView.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/press/UIScale.h"

namespace {

TEST(ItemCellPressTest, AnItemCellShrinksFromItsOwnScaleAndComesBackToIt) {
    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& button = host::GameObject::Create("Press");
    host::GameObject& cell = host::GameObject::Create("Cell", &button);
    cell.AddComponent<ItemCellView>().defaultCellScale = {1.2f, 1.2f, 1};
    UIScale& scale = button.AddComponent<UIScale>();
    scale.ScaleTargetObject = &cell;
    host::PointerEventData data;
    scale.OnPointerDown(data);
    EXPECT_NEAR(cell.GetTransform().LocalScale().x, 1.15f, 1e-6);
    EXPECT_NEAR(cell.GetTransform().LocalScale().y, 1.15f, 1e-6);
    // The cell's default z of 1 is not carried over; z is 0 both while pressed and after release.
    EXPECT_EQ(cell.GetTransform().LocalScale().z, 0);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1, 1, 1)) << "only the target scales";
    scale.OnPointerUp(data);
    EXPECT_EQ(cell.GetTransform().LocalScale(), glm::vec3(1.2f, 1.2f, 0));
}

}  // namespace
