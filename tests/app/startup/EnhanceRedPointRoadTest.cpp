// The strengthening red points through the client as the executable builds it against the realm
// on 127.0.0.1: a slot message (7016) that makes a slot payable lights the HUD's role entry and the
// role window's strengthening tab, and one that leaves no slot payable puts both out; worn items
// that reach the next advancement stage's level light the advancement tab and the role entry.
// Neither the strengthening nor the advancement panel is opened.

#include "ClientWorldRoad.h"

#include <memory>
#include <vector>

#include "core/records/ItemVO.h"
#include "features/enhance/AdvancedViewProxy.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/enhance/advanced/AdvancedViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "realm/enhance/EnhanceDesk.h"
#include "realm/items/ItemDesk.h"
#include "role/screens/RoleTabMediator.h"
#include "role/screens/RoleTabView.h"
#include "ui/widget/CommonWidget.h"

namespace world_road {
namespace {

constexpr std::int32_t kStone = 105401;  // 强化石, one pays a strengthening below level 10
constexpr int kStrengthenTab = 3;
constexpr int kAdvancedTab = 2;

class EnhanceRedPointRoad : public ClientWorldRoad {
protected:
    static bool RoleEntryRed() {
        auto* entries = dynamic_cast<MainUIRightBottomEntryViewMediator*>(
            GameFacade::Instance().RetrieveMediator(MainUIRightBottomEntryViewMediator::NAME));
        MainUIRightBottomEntrysView* view = entries ? entries->View() : nullptr;
        return view && view->imgRoleRedPoint && view->imgRoleRedPoint->GetGameObject().ActiveSelf();
    }
    static host::GameObject* TabRedPoint(int tab) {
        auto* tabs = dynamic_cast<RoleTabMediator*>(GameFacade::Instance().RetrieveMediator(RoleTabMediator::NAME));
        RoleTabView* view = tabs ? tabs->View() : nullptr;
        if (!view || !view->cwd) return nullptr;
        const std::vector<host::GameObject*> points = CommonWidget::GetRedPoint(view->cwd.get());
        return tab < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(tab)] : nullptr;
    }
    // 7016 with eight slots: slot 1 at the level given, the others at the top.
    static realm::Bytes SlotMessage(std::uint8_t firstLevel) {
        realm::Bytes payload{0x68, 0x1B, 0x08, 0x00};
        for (std::uint8_t slot = 1; slot <= 8; ++slot)
            payload.insert(payload.end(), {slot, slot == 1 ? firstLevel : std::uint8_t{100}, 0x00, 0x00, 0x00});
        return payload;
    }
};

TEST_F(EnhanceRedPointRoad, APayableSlotLightsTheRoleEntryAndTheStrengtheningTab) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ItemVO stone;
    stone.index = 9;
    stone.itemId = kStone;
    stone.num = 1;
    GameFacade::Instance().RetrieveProxy<ItemProxy>()->UpateItem({std::make_shared<ItemVO>(stone)});

    ASSERT_TRUE(server.Send(SlotMessage(4)));
    ASSERT_TRUE(FramesUntil([] {
        const StrengthenViewProxy* model = StrengthenViewProxy::Current();
        return model && model->LevelOf(1) == 4;
    }));
    ASSERT_TRUE(FramesUntil(&RoleEntryRed)) << "slot 1 at level 4 costs one stone, which the bag holds";

    Send(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW, 0);
    ASSERT_TRUE(FramesUntil([] { return TabRedPoint(kStrengthenTab) != nullptr; }));
    EXPECT_TRUE(TabRedPoint(kStrengthenTab)->ActiveSelf());

    // Level 5 needs a 105402 too: nothing is payable any more.
    ASSERT_TRUE(server.Send(SlotMessage(5)));
    ASSERT_TRUE(FramesUntil([] { return !TabRedPoint(kStrengthenTab)->ActiveSelf(); }));
    EXPECT_FALSE(RoleEntryRed());
}

// A item worn in its slot's cell (3000 + slot).
realm::ItemDesk::Item Worn(std::int32_t slot, std::int32_t itemId) {
    realm::ItemDesk::Item item;
    item.index = 3000 + slot;
    item.itemId = itemId;
    item.num = 1;
    item.type = 2;
    item.slot = slot;
    item.attributes = {{1, 10, 0}};
    return item;
}

TEST_F(EnhanceRedPointRoad, WornItemsAtTheNextStagesLevelLightTheAdvancementTabWithThePanelNeverOpened) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    // Stage 1 is activated: the next is stage 2, which wants level 20 in all eight slots.
    ASSERT_TRUE(server.Send(realm::EnhanceDesk::StageMessage({{1, realm::EnhanceDesk::Stage{0, "1,2", ""}}})));
    ASSERT_TRUE(FramesUntil([] {
        const AdvancedViewProxy* model = AdvancedViewProxy::Current();
        return model && model->List_Data.size() == 1;
    }));
    Send(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW, 0);
    ASSERT_TRUE(FramesUntil([] { return TabRedPoint(kAdvancedTab) != nullptr; }));
    EXPECT_FALSE(TabRedPoint(kAdvancedTab)->ActiveSelf());

    // Slots 1 and 3 to 8 at level 20 or more, the clothes of slot 2 at level 10: not yet.
    std::vector<realm::ItemDesk::Item> items{Worn(1, 300101), Worn(2, 300201)};
    for (std::int32_t slot = 3; slot <= 8; ++slot) items.push_back(Worn(slot, 300002 + slot * 100));
    ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(items)));
    ASSERT_TRUE(FramesUntil([] { return ItemProxy::Current()->getRoleEquip().size() >= 8; }));
    EXPECT_FALSE(TabRedPoint(kAdvancedTab)->ActiveSelf());
    EXPECT_FALSE(AdvancedViewMediator::ShowRedPoint());

    // Level-20 clothes in slot 2: stage 2 can be activated.
    ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList({Worn(2, 300202)})));
    ASSERT_TRUE(FramesUntil([] { return TabRedPoint(kAdvancedTab)->ActiveSelf(); }))
        << "every slot now wears level 20 or more";
    EXPECT_TRUE(FramesUntil(&RoleEntryRed));
    auto* advanced = dynamic_cast<AdvancedViewMediator*>(
        GameFacade::Instance().RetrieveMediator(AdvancedViewMediator::NAME));
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->View(), nullptr) << "the advancement panel was never opened";

    // Back to the level-10 clothes: the point goes out again.
    ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList({Worn(2, 300201)})));
    EXPECT_TRUE(FramesUntil([] { return !TabRedPoint(kAdvancedTab)->ActiveSelf(); }));
}

}  // namespace
}  // namespace world_road
