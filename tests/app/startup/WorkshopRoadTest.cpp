// The equipment workshop through the client as the executable builds it against the realm on
// 127.0.0.1: the HUD's forge entry opens the workshop on its making tab, the role's level-30 weapon
// recipe is shown with the bag's materials, and the make button's request comes back as the made
// weapon in the bag, the materials gone.

#include "ClientWorldRoad.h"

#include <string>
#include <vector>

#include "features/enhance/workshop/MakeView.h"
#include "features/enhance/workshop/MakeViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "realm/enhance/WorkshopDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/login/RoleAnswers.h"
#include "role/ResourcePointProxy.h"

namespace world_road {
namespace {

// Makes one weapon through the real workshop screens, with the realm's item and workshop desks
// answering. The fixture stocks the bag and grants the resource points, and the test then clicks
// from the HUD to the make button. Success is judged from three sides: the client's bag, the
// view's preview and the request the workshop desk recorded.
constexpr std::int32_t kIron = 105601;
constexpr std::int32_t kSteel = 105602;
constexpr std::int32_t kSword = 303011;

class WorkshopRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        items.AttachTo(server);
        workshop.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        // The hero's bag fills from the realm's messages, so the HUD being ready is not enough:
        // the three pieces of iron must have reached the client's model before a test reads it.
        ASSERT_TRUE(FramesUntil([] {
            const ItemProxy* bag = ItemProxy::Current();
            return bag && bag->GetParcelItemNumByID(kIron) == 3;
        }));
        // Only sent here, not awaited. The test itself waits until the model shows 29000 before it
        // presses the make button.
        ASSERT_TRUE(server.Send(realm::RoleAnswers::ResourcePoint(100002, 29000, 29000)));
    }

    // Must stay declared before the workshop, which is constructed with it; members are built in
    // declaration order and destroyed in reverse.
    realm::ItemDesk items{realm::ItemDesk::Stacks({{1, kIron, 3}, {2, kSteel, 1}})};
    realm::WorkshopDesk workshop{items,
                                 realm::WorkshopDesk::Config{realm::WorkshopDesk::DemoRecipes(), {}, false}};
};

TEST_F(WorkshopRoad, TheForgeEntryOpensTheWorkshopAndTheMakeButtonMakesTheWeapon) {
    const std::string main = std::string(kGame) + "MainUIPrefab/";
    ASSERT_TRUE(FramesUntil([&] { return Live(main + "BtnExpand"); })) << AllSaid();
    ASSERT_TRUE(Click(main + "BtnExpand"));
    ASSERT_TRUE(FramesUntil([&] { return Live(main + "GrowthEntrysPrefab/Group/BtnForge"); }));
    // Twenty frames of 0.1 pass between the entry turning live and the click on it.
    for (int i = 0; i < 20; ++i) Frame(0.1);
    ASSERT_TRUE(Click(main + "GrowthEntrysPrefab/Group/BtnForge"));

    const std::string make = std::string(kGame) + "EquipMakeView/MakeView/Panel_Right/Btn_Make";
    ASSERT_TRUE(FramesUntil([&] { return Live(make); })) << AllSaid();
    auto* panel = GameFacade::Instance().RetrieveMediator<MakeViewMediator>(MakeViewMediator::NAME);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->recipe, nullptr);
    EXPECT_EQ(panel->recipe->id, 1) << "career 1 at level 30 starts on the level-30 weapon";
    // Held against needed: three pieces of iron in the bag and two for the recipe.
    EXPECT_EQ(panel->View()->right.List_Item[0].Text_Cost->text, "3/2");
    ASSERT_TRUE(FramesUntil([] {
        const ResourcePointProxy* points = ResourcePointProxy::Current();
        return points && points->getPoint(100002) == 29000;
    }));

    ASSERT_TRUE(Click(make));
    // The sword's arrival is the signal that the make was answered; the material counts are read
    // only after it.
    ASSERT_TRUE(FramesUntil([] { return ItemProxy::Current()->GetParcelItemNumByID(kSword) == 1; }))
        << AllSaid();
    // Three pieces less the two spent leave one, and the single piece of steel is used up.
    EXPECT_EQ(ItemProxy::Current()->GetParcelItemNumByID(kIron), 1);
    EXPECT_EQ(ItemProxy::Current()->GetParcelItemNumByID(kSteel), 0);
    ASSERT_TRUE(FramesUntil([&] { return Said("make: made 玄铁剑"); })) << AllSaid();
    EXPECT_TRUE(panel->View()->right.Item_Preview->GetGameObject().ActiveSelf());
    const std::vector<realm::WorkshopDesk::Request> asked = workshop.Requests();
    // Exactly one request shows that the one click was not sent twice, and it guards the indexing
    // below.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].recipeId, 1);
    EXPECT_EQ(asked[0].advanced, 0);
}

}  // namespace
}  // namespace world_road
