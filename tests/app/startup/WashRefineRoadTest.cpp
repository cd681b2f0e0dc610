// The workshop's washing, recasting and refining panels through the client as the executable
// builds it against the realm on 127.0.0.1. The panels are opened by their notifications, as the
// workshop window raises them with a loaded panel; the realm rolls the lines, keeps them on the
// item record it sends and answers; the panels draw what the item model then holds. One wash and
// its keeping, one recast and one refine, from level 2 to the milestone 3.

#include "ClientWorldRoad.h"

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/clock/GameApp.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ItemVO.h"
#include "features/enhance/workshop/RefineMediator.h"
#include "features/enhance/workshop/RefineView.h"
#include "features/enhance/workshop/WashEquipView.h"
#include "features/enhance/workshop/WashEquipViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "host/widgets/UiDriver.h"
#include "realm/enhance/WashRefineDesk.h"
#include "realm/items/ItemDesk.h"
#include "role/ResourcePointProxy.h"
#include "ui/dialog/MessageBox.h"

namespace world_road {
namespace {

using N = NotificationConstant;

constexpr std::int32_t kWeaponCell = 3001;  // the demo's worn 青锋剑, level 60, refine level 2
constexpr std::int32_t kSpareCell = 3;      // the demo's spare 青锋剑 in the bag

class WashRefineRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        items.AttachTo(server);
        workshop.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        // Copper for the prices: the realm tells the balance as a login tells it. The balance may
        // come after the bag, and a wash asked before it is refused for want of copper.
        ASSERT_TRUE(server.Send(realm::RoleAnswers::ResourcePoint(100002, 100000, 100000)));
        ASSERT_TRUE(FramesUntil([] {
            ItemProxy* model = ItemProxy::Current();
            const ResourcePointProxy* points = ResourcePointProxy::Current();
            return model && points && points->getPoint(100002) == 100000 &&
                   model->GetItemByIndex(kWeaponCell) &&
                   model->GetParcelItemNumByID(realm::WashRefineDesk::kWashStone) == 3 &&
                   model->GetParcelItemNumByID(realm::WashRefineDesk::kRecastStone) == 3;
        })) << AllSaid();
    }
    // Frames until the condition holds, each heartbeat answered before the clock goes on, so that
    // the animations' seconds of game time never outrun the realm's answers.
    bool PlayedUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            while (GameApp::pingCount.load() > 0 && std::chrono::steady_clock::now() < deadline) Frame(0.0);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static ItemVOPtr Weapon() { return ItemProxy::Current()->GetItemByIndex(kWeaponCell); }
    static WashEquipViewMediator& Wash() {
        return *dynamic_cast<WashEquipViewMediator*>(
            GameFacade::Instance().RetrieveMediator(WashEquipViewMediator::NAME));
    }
    static RefineMediator& Refine() {
        return *dynamic_cast<RefineMediator*>(GameFacade::Instance().RetrieveMediator(RefineMediator::NAME));
    }
    bool Asked(std::int32_t commandId) const {
        for (const realm::WashRefineDesk::Request& request : workshop.Requests())
            if (request.commandId == commandId) return true;
        return false;
    }

    realm::ItemDesk items{realm::ItemDesk::Demo()};
    realm::WashRefineDesk workshop{items, realm::WashRefineDesk::Demo()};
};

TEST_F(WashRefineRoad, OneWashKeptOneRecastAndOneRefineComeBackThroughTheItemRecord) {
    host::GameObject& washPanel = host::GameObject::Create("WashEquipView");
    Send(N::WASHEQUIPVIEW_OPEN, std::vector<std::any>{&washPanel, true});
    ASSERT_NE(Wash().View(), nullptr);
    ASSERT_NE(Wash().mItemVO_Panel_Right, nullptr);
    EXPECT_EQ(Wash().mItemVO_Panel_Right->index, kWeaponCell) << "the worn list comes first";
    const std::vector<EquipmentAttributeVO> before = Weapon()->equipmentAttrList;

    // The wash: one stone leaves the bag, the rolled lines arrive on the record, the panel shows them.
    Wash().OnMainButton();
    ASSERT_TRUE(PlayedUntil([] { return !Weapon()->equipmentClearAttrList.empty(); })) << AllSaid();
    ASSERT_TRUE(PlayedUntil([&] { return Said("washing: the effect JS_jinjie plays"); })) << AllSaid();
    EXPECT_TRUE(Wash().View()->Btn_Save->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Wash().View()->GO_New->GetGameObject().ActiveSelf());
    EXPECT_EQ(Wash().mItemVO_Panel_Right, Weapon()) << "the record the model holds now is drawn";
    EXPECT_EQ(ItemProxy::Current()->GetParcelItemNumByID(realm::WashRefineDesk::kWashStone), 2);
    const std::vector<EquipmentAttributeVO> rolled = Weapon()->equipmentClearAttrList;
    EXPECT_NE(rolled, before);

    // Kept through the confirmation: the rolled lines become the base lines.
    Wash().OnSaveButton();
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    ASSERT_TRUE(host::UiDriver::Click(MessageBox::messageBoxView()->btnOk->GetGameObject().Path()).reached);
    ASSERT_TRUE(PlayedUntil([] { return Weapon()->equipmentClearAttrList.empty(); })) << AllSaid();
    EXPECT_EQ(Weapon()->equipmentAttrList, rolled);
    // The record comes with the bag's update, the redraw with the reply after it.
    EXPECT_TRUE(PlayedUntil([&] { return !Wash().View()->Btn_Save->GetGameObject().ActiveSelf(); }));

    // The recast tab: the same panel in the other mode.
    Send(N::WASHEQUIPVIEW_OPEN, std::vector<std::any>{&washPanel, false});
    EXPECT_FALSE(Wash().mWash);
    Wash().OnMainButton();
    ASSERT_TRUE(PlayedUntil([] { return !Weapon()->equipmentRecastTempAttrList.empty(); })) << AllSaid();
    ASSERT_TRUE(PlayedUntil([&] { return Wash().View()->Btn_Save->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(Wash().View()->Text_Main->text, LocalizationText::GetText("EQUIPMAKE_DES11"));
    EXPECT_TRUE(Asked(ProtocolIn::CMD_EQUIP_RECAST));

    // The refine panel: the one-key button puts the spare sword in, the realm raises the level to 3.
    host::GameObject& refinePanel = host::GameObject::Create("RefineView");
    Send(N::REFINEVIEW_OPEN, &refinePanel);
    ASSERT_NE(Refine().View(), nullptr);
    ASSERT_NE(Refine().curItemVO, nullptr);
    EXPECT_EQ(Refine().curItemVO->index, kWeaponCell);
    Refine().OnOneKey();
    ASSERT_NE(Refine().itemVO_Cost, nullptr);
    EXPECT_EQ(Refine().itemVO_Cost->index, kSpareCell);
    Refine().OnRefineButton();
    ASSERT_TRUE(PlayedUntil([] { return Weapon()->refineLv == 3; })) << AllSaid();
    EXPECT_EQ(ItemProxy::Current()->GetItemByIndex(kSpareCell), nullptr) << "the sacrifice is gone";
    ASSERT_TRUE(PlayedUntil([&] { return Said("refining: milestone 3 is reached"); })) << AllSaid();
    ASSERT_TRUE(PlayedUntil([] { return !Refine().isPlayTeXiao; })) << AllSaid();
    EXPECT_EQ(Refine().curItemVO->refineLv, 3);
}

}  // namespace
}  // namespace world_road
