// The soul-stone window through the client as the executable builds it, against the realm's item
// and soul-stone desks on 127.0.0.1, with the role entering at level 68: the HUD's soul-stone
// button opens the set-up tab (cells 6 to 10 open, 11 to 16 locked); a chosen cell shows the worn
// stone's tip with the model's power and cell bonus; wearing the better stones over the wire puts
// the red point out, on the window's tab and on the HUD, and a 7000 with a better bag stone lights
// it again; the bag's equip button on a stone opens the window on the set-up tab.

#include "ClientWorldRoad.h"

#include <string>
#include <vector>

#include "core/records/ItemVO.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/cells/SoulStoneCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/setup/SoulStoneSetUpMediator.h"
#include "features/soulstone/window/SoulStoneMediator.h"
#include "host/widgets/Graphic.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "realm/items/ItemDesk.h"
#include "realm/soulstone/SoulStoneDesk.h"
#include "realm/soulstone/SoulStoneOptions.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/widget/CommonWidget.h"

namespace world_road {
namespace soul_stone_window_road_test {
namespace {

constexpr std::int32_t kWornCell1 = 4001;

class SoulStoneWindowRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // The realm's level option: the role enters at 68.
        realm::SoulStoneOptions options;
        int at = 0;
        std::string error;
        char name[] = "--soulstone-level";
        char value[] = "68";
        char* argv[] = {name, value};
        ASSERT_TRUE(options.Take(at, 2, argv, error));
        ASSERT_TRUE(error.empty()) << error;
        options.Apply(demo);
        demo.AttachTo(server);
        items.AttachTo(server);
        stones.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] {
            SoulStoneProxy* model = SoulStoneProxy::Current();
            ItemProxy* bag = ItemProxy::Current();
            return model && bag && model->getSoulStoneCellVoById(1)->SoulStoneCellLevel == 2 &&
                   bag->GetItemByIndex(kWornCell1) && bag->getSoulStonList(1).size() == 3;
        })) << AllSaid();
    }
    template <class M>
    static M& Mediator() {
        return *GameFacade::Instance().RetrieveMediator<M>(M::NAME);
    }
    static SoulStoneProxy& Model() { return *SoulStoneProxy::Current(); }
    static bool WindowDot() {
        const SoulStoneMediator& window = Mediator<SoulStoneMediator>();
        const std::vector<host::GameObject*> points = CommonWidget::GetRedPoint(window.cwd.get());
        return !points.empty() && points[0] && points[0]->ActiveSelf();
    }
    static bool HudDot() {
        MainUIRightBottomEntrysView* hud = Mediator<MainUIRightBottomEntryViewMediator>().View();
        return hud && hud->tranSoulRedPoint && hud->tranSoulRedPoint->ActiveSelf();
    }
    static void Press(host::Button* button) {
        ASSERT_NE(button, nullptr);
        PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
    }
    void OpenFromTheHud() {
        const std::string main = std::string(kGame) + "MainUIPrefab/";
        ASSERT_TRUE(FramesUntil([&] { return Live(main + "BtnExpand"); })) << AllSaid();
        ASSERT_TRUE(Click(main + "BtnExpand"));
        ASSERT_TRUE(FramesUntil([&] { return Live(main + "GrowthEntrysPrefab/Group/BtnSoul"); }));
        for (int i = 0; i < 20; ++i) Frame(0.1);
        ASSERT_TRUE(Click(main + "GrowthEntrysPrefab/Group/BtnSoul"));
        ASSERT_TRUE(FramesUntil([] {
            return Mediator<SoulStoneSetUpMediator>().soulStoneSetUpView() != nullptr;
        })) << AllSaid();
    }
    static SoulStoneSetUpView& SetUp_() { return *Mediator<SoulStoneSetUpMediator>().soulStoneSetUpView(); }
    // Chooses the cell and wears the bag stone of that item from its panel.
    void Wear(int cell, std::int32_t itemId) {
        Press(SetUp_().SoulStoneCellBtnList[static_cast<std::size_t>(cell - 1)]);
        SoulStoneOperationItem* row = nullptr;
        for (SoulStoneOperationItem* shown : Mediator<SoulStoneSetUpMediator>().StoneRows())
            if (shown->type == SoulStoneOperationItem::Wear && shown->Itemvo->itemId == itemId && !row)
                row = shown;
        ASSERT_NE(row, nullptr) << "no bag stone " << itemId << " for cell " << cell;
        Press(row->Btn_Equip);
        ASSERT_TRUE(FramesUntil([&] {
            const ItemVOPtr worn = ItemProxy::Current()->getEquip_SoulStoneByType(cell);
            return worn && worn->itemId == itemId;
        })) << AllSaid();
    }

    realm::ItemDesk items{realm::ItemDesk::Demo()};
    realm::SoulStoneDesk stones{items, realm::SoulStoneDesk::Demo()};
};

TEST_F(SoulStoneWindowRoad, TheHudButtonOpensTheWindowWhoseDotFollowsTheBag) {
    OpenFromTheHud();
    ASSERT_TRUE(FramesUntil([&] { return Said("soulstone: the window shows tab 0"); })) << AllSaid();
    SoulStoneSetUpView& view = SetUp_();
    for (int cell = 1; cell <= 16; ++cell)
        EXPECT_EQ(view.cells[static_cast<std::size_t>(cell - 1)]->Lock->ActiveSelf(), cell >= 11) << cell;
    // The better stone in the bag: both dots on.
    EXPECT_TRUE(Model().haveRedPoint);
    EXPECT_TRUE(WindowDot());
    EXPECT_TRUE(HudDot());

    // Cell 1's panel shows the worn stone's tip: the model's power and the cell's bonus (1.6 at
    // level 2) on its attack of 100.
    Press(view.SoulStoneCellBtnList[0]);
    ASSERT_TRUE(FramesUntil([] { return PropTip::IsActivated(); })) << AllSaid();
    const ItemVOPtr worn = ItemProxy::Current()->getEquip_SoulStoneByType(1);
    ASSERT_NE(worn, nullptr);
    const std::int32_t power = Model().GetSoulStonePower(worn.get(), false);
    EXPECT_GT(power, 0);
    EXPECT_EQ(ItemTipSeams::SoulStonePower(*worn), power);
    EXPECT_FLOAT_EQ(ItemTipSeams::SoulStoneIncrease(*worn), 1.6f);
    ASSERT_NE(PropTip::Instance(), nullptr);
    bool powerShown = false;
    bool bonusShown = false;
    for (host::Text* text : PropTip::Instance()->GetGameObject().GetComponentsInChildren<host::Text>()) {
        powerShown |= text->text.find("战斗力：" + std::to_string(power)) != std::string::npos;
        bonusShown |= text->text.find("160") != std::string::npos;
    }
    EXPECT_TRUE(powerShown);
    EXPECT_TRUE(bonusShown);
    EXPECT_EQ(Mediator<SoulStoneSetUpMediator>().StoneRows().size(), 4u);

    // Wearing the better stone of cell 1 and the colour stone of the open cell 6 puts both out.
    Wear(1, 400102);
    Wear(6, 400106);
    ASSERT_TRUE(FramesUntil([] { return !Model().haveRedPoint; })) << AllSaid();
    EXPECT_FALSE(WindowDot());
    EXPECT_FALSE(HudDot());

    // A 7000 with a better stone for cell 1 lights them again.
    realm::ItemDesk::Item stone;
    stone.itemId = 400101;
    stone.num = 1;
    stone.max = 1;
    stone.type = 4;
    stone.slot = 1;
    stone.soulStoneAttributes = {{1, 900, 0}};
    stone.soulStoneAttrIds = "1";
    for (const realm::Bytes& message : items.Gain(stone)) server.Send(message);
    ASSERT_TRUE(FramesUntil([] { return Model().haveRedPoint; })) << AllSaid();
    EXPECT_TRUE(WindowDot());
    EXPECT_TRUE(FramesUntil([] { return HudDot(); }));
}

TEST_F(SoulStoneWindowRoad, TheBagsEquipButtonOnAStoneOpensTheSetUpTab) {
    ParcelMediator& bag = Mediator<ParcelMediator>();
    bag.itemVo = ItemProxy::Current()->getSoulStonList(1).at(0);
    bag.BtnEquipOnClick();
    ASSERT_TRUE(FramesUntil([&] { return Said("soulstone: the window shows tab 0"); })) << AllSaid();
    EXPECT_EQ(Mediator<SoulStoneMediator>().curTabIndex, 0);
    ASSERT_TRUE(
        FramesUntil([] { return Mediator<SoulStoneSetUpMediator>().soulStoneSetUpView() != nullptr; }));
    // Nothing went over the wire: the bag only opens the window.
    for (const realm::SoulStoneDesk::Request& request : stones.Requests()) EXPECT_NE(request.commandId, 7103);
}

}  // namespace
}  // namespace soul_stone_window_road_test
}  // namespace world_road
