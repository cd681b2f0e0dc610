// The compose window through the client as the executable builds it against the realm on
// 127.0.0.1: the realm gives the compose material at login; a material no recipe uses shows "无";
// the material's later recipe is chosen; composing records the material and the recipe, and the
// realm's success plays the compose effect and redraws the counts.

#include "app/startup/ClientWorldRoad.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "core/net/ProtocolIn.h"
#include "features/items/bag/BagItemFuctionMediator.h"
#include "features/items/bag/BagItemFuctionView.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/model/ComposePo.h"
#include "features/items/model/ItemProxy.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/Transform.h"
#include "realm/items/ComposeDesk.h"
#include "realm/items/ItemDesk.h"

namespace world_road {
namespace {

constexpr std::int32_t kMaterial = realm::ComposeDesk::kMaterial;  // 玄铁矿

class ComposeRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // The realm's item and compose traffic, as the realm's executable wires them; the server
        // stops in the tear-down, before they go.
        items = std::make_unique<realm::ItemDesk>(realm::ItemDesk::Demo());
        items->AttachTo(server);
        compose = std::make_unique<realm::ComposeDesk>(*items, realm::ComposeDesk::Demo());
        compose->AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] { return Items()->GetParcelItemNumByID(kMaterial) == 8; }))
            << "no compose material gained at login";
    }
    static ItemProxy* Items() { return GameFacade::Instance().RetrieveProxy<ItemProxy>(); }
    static BagItemFuctionMediator& Window() {
        return *GameFacade::Instance().RetrieveMediator<BagItemFuctionMediator>(BagItemFuctionMediator::NAME);
    }
    void OpenFor(std::int32_t material) {
        GameFacade::Instance().RetrieveProxy<BagItemFuctionViewProxy>()->setMaterialId(material);
        Send(NotificationConstant::OPEN_ITEM_COMPOSE_VIEW);
        ASSERT_NE(Window().View(), nullptr);
    }
    static std::string CellText(std::size_t index) {
        host::GameObject& cell = Window().View()->rightDownRoot->GetGameObject().GetChild(index);
        return cell.FindChild("Text")->GetComponent<host::Text>()->text;
    }
    std::vector<realm::Bytes> Composes(std::size_t count) {
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received)
                    seen += realm::CommandIdOf(payload) == ProtocolIn::CMD_ITEM_COMPOSE;
                return seen >= count;
            },
            std::chrono::seconds(20));
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(ProtocolIn::CMD_ITEM_COMPOSE))
            framed.push_back(realm::Frame(payload));
        return framed;
    }
    std::unique_ptr<realm::ItemDesk> items;
    std::unique_ptr<realm::ComposeDesk> compose;
};

TEST_F(ComposeRoad, AMaterialNoRecipeUsesShowsNothingToCompose) {
    OpenFor(200099);
    BagItemFuctionView& view = *Window().View();
    EXPECT_EQ(view.targetName->text, "无");
    EXPECT_FALSE(view.composeBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.leftTabRoot->GetGameObject().ChildCount(), 0u);
    EXPECT_TRUE(Said("compose: 无")) << AllSaid();
    // The compose button does nothing without a recipe.
    Window().onCompose();
    Window().Close();
    EXPECT_TRUE(FramesUntil([] { return Window().View() == nullptr; }));
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_ITEM_COMPOSE).empty());
}

TEST_F(ComposeRoad, TheLaterRecipeIsChosenComposingRecordsMaterialAndRecipeAndSuccessPlaysTheEffect) {
    OpenFor(kMaterial);
    BagItemFuctionMediator& window = Window();
    BagItemFuctionView& view = *window.View();
    // One type (灵石合成 costs 21015, no part of 101), its two recipes; the later one is chosen.
    EXPECT_EQ(window.typeBtn.size(), 1u);
    ASSERT_NE(window.choosePO, nullptr);
    EXPECT_EQ(window.choosePO->id, 2);
    EXPECT_NE(view.targetName->text.find("精炼玄铁"), std::string::npos) << view.targetName->text;
    ASSERT_EQ(view.rightDownRoot->GetGameObject().ChildCount(), 2u);
    EXPECT_EQ(CellText(0), "8/5");
    EXPECT_EQ(CellText(1), "<color=#FF0000>0</color>/1");
    EXPECT_EQ(view.rightDownRoot->GetGameObject().GetTransform().LocalPosition(), glm::vec3(-50, 15, 0));
    EXPECT_FALSE(view.money->GetGameObject().ActiveSelf());
    // The compose effect's hidden copy, loaded at opening.
    ASSERT_TRUE(FramesUntil([&] { return window.composeEffect.Get() != nullptr; })) << AllSaid();
    EXPECT_FALSE(window.composeEffect->ActiveSelf());

    // The realm lacks 21015 for recipe 2 and refuses; the window stays as it was.
    window.onCompose();
    // Recipe 1 takes three of the eight and makes 玄铁锭.
    host::GameObject* first = window.tabDicObj.Find(1)->Find(1)->Get();
    window.onsubToggleLeft(
        first, GameFacade::Instance().RetrieveProxy<BagItemFuctionViewProxy>()->getComposePoById(1));
    EXPECT_TRUE(view.money->GetGameObject().ActiveSelf());
    window.onCompose();
    EXPECT_EQ(Composes(2),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0x99, 0x1B, 0x65, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0A, 0x99, 0x1B, 0x65, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return Said("compose: success, effect hc_hecheng"); })) << AllSaid();
    EXPECT_EQ(Items()->GetParcelItemNumByID(102), 1);
    EXPECT_EQ(CellText(0), "5/3");
    EXPECT_TRUE(view.GO_Effect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.composeEffect->ActiveSelf());

    // A copy held under the effect's holder is replayed by the next success.
    host::GameObject& held = host::GameObject::Create("hc_hecheng", &view.GO_Effect->GetGameObject());
    auto& sparks = held.AddComponent<host::ParticleSystem>();
    window.onCompose();
    ASSERT_TRUE(FramesUntil([&] { return Items()->GetParcelItemNumByID(102) == 2; }));
    ASSERT_TRUE(FramesUntil([&] { return sparks.isPlaying(); }));
    EXPECT_EQ(CellText(0), "<color=#FF0000>2</color>/3");  // two left of the three needed
    // Each success restarts the hidden copy where the product's icon is.
    window.OnComposeSuccess();
    EXPECT_EQ(window.composeEffect->GetTransform().Position(),
              view.targetIcon->GetGameObject().GetTransform().Position());
}

}  // namespace
}  // namespace world_road
