// Another player's equipment through the client as the executable builds it against the realm on
// 127.0.0.1: the demo role enters the world, inspects a realm role (the role query 1100), sees its
// name, level, power and worn pieces, taps a worn piece (the worn-piece query 1101) and gets its
// tip while that player is online, or the offline tip while not.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "features/items/equipment/SeeEquipmentMediator.h"
#include "features/items/equipment/SeeEquipmentView.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/widgets/RichText.h"
#include "realm/items/InspectDesk.h"
#include "ui/screen/UIManager.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"

namespace world_road {
namespace inspect_road_test {
namespace {

constexpr std::int64_t kOnline = 2000001;   // the role the demo plays
constexpr std::int64_t kOffline = 2000002;  // the account's other role, not playing
constexpr std::int64_t kCrafted = 2000009;  // a role whose name carries markup
const std::string kScreen = std::string(kGame) + "SeeEquipmentView/";
const std::string kSlots = kScreen + "Node/EquipList/RoleEquipList/";

class InspectRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        realm::InspectDesk::Role crafted;
        crafted.id = kCrafted;
        crafted.name = "<color=#ff0000>红</color>";
        crafted.clan = 1;
        crafted.level = 5;
        inspect.AddRole(crafted);
        inspect.SetOnline([this](std::int64_t roleId) {
            for (const realm::GameServer::PeerId peer : server.Peers())
                if (desk.RoleOn(peer) == roleId) return true;
            return false;
        });
        inspect.AttachTo(server);
        EnterTheWorld();
    }

    SeeEquipmentView* Screen() {
        return dynamic_cast<SeeEquipmentView*>(UIManager::GetUI(SeeEquipmentView::kAssetName));
    }
    std::string Name() {
        SeeEquipmentView* view = Screen();
        return view && view->m_name ? view->m_name->text : std::string();
    }
    // Opens the screen on a role and waits until it shows that role's name.
    void Inspect(std::int64_t roleId, const std::string& shown) {
        Send(NotificationConstant::SEE_PLAYER_EQUIPMENT_SHOW, roleId);
        ASSERT_TRUE(FramesUntil([&] { return Live(kScreen + "Node/Info/Name") && Name() == shown; }))
            << Name();
    }
    // The item cell of a slot by its number, shown or hidden.
    ItemCellView* Cell(std::int32_t slot) {
        SeeEquipmentView* view = Screen();
        if (!view || !view->m_togEquipList || !view->m_togEquipList->count(slot)) return nullptr;
        return view->CellOf(view->m_togEquipList->at(slot));
    }
    // The bytes the client wrote hold this run of bytes.
    bool Wrote(const realm::Bytes& run) {
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), run.begin(), run.end()) != stream.end();
    }
    std::size_t PieceQueries() {
        std::size_t n = 0;
        for (const realm::InspectDesk::Request& request : inspect.Requests())
            n += request.commandId == realm::InspectDesk::kQueryEquip ? 1 : 0;
        return n;
    }
    static bool Tipped(const std::string& text) {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }

    realm::InspectDesk inspect;
};

TEST_F(InspectRoad, InspectingFillsTheScreenAndATapOpensTheOnlinePlayersPiece) {
    Inspect(kOnline, "逍遥子");
    // 1100: frame length 10, command 1100, the role id.
    EXPECT_TRUE(Wrote({0x00, 0x00, 0x00, 0x0A, 0x4C, 0x04, 0x81, 0x84, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00}));
    SeeEquipmentView* view = Screen();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_lv->text, "32");
    EXPECT_TRUE(view->m_powObj);
    ASSERT_TRUE(Cell(1) && Cell(2) && Cell(3));
    ASSERT_TRUE(Cell(1)->itemPo);
    EXPECT_EQ(Cell(1)->itemPo->id, 201001);
    EXPECT_TRUE(Live(kSlots + "WeaponToggle/Background/ItemCellView"));
    ASSERT_TRUE(Cell(2)->itemPo);
    EXPECT_EQ(Cell(2)->itemPo->id, 202001);
    EXPECT_FALSE(Live(kSlots + "PantsToggle/Background/ItemCellView"));
    EXPECT_TRUE(Said("inspect: 逍遥子 level 32")) << AllSaid();

    // An empty slot asks for nothing; the weapon's slot asks 1101 with the role and slot 1.
    ASSERT_TRUE(Click(kSlots + "PantsToggle"));
    Frames(5);
    EXPECT_EQ(PieceQueries(), 0u);
    ASSERT_TRUE(Click(kSlots + "WeaponToggle"));
    ASSERT_TRUE(FramesUntil([&] { return Said("inspect: tip of 青锋剑"); })) << AllSaid();
    EXPECT_TRUE(Wrote({0x00, 0x00, 0x00, 0x0E, 0x4D, 0x04, 0x81, 0x84, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00,
                       0x01, 0x00, 0x00, 0x00}));
    EXPECT_FALSE(Tipped(SeeEquipmentMediator::kOfflineTip));
    // The equipment tip shows the piece, named after its row.
    ASSERT_TRUE(FramesUntil([] { return PropTip::IsActivated(); }));
    ASSERT_TRUE(PropTip::Instance() && PropTip::Instance()->txtPropNameRight);
    EXPECT_NE(PropTip::Instance()->txtPropNameRight->text.find("青锋剑"), std::string::npos)
        << PropTip::Instance()->txtPropNameRight->text;

    // The soul-stone tab only tells that the function is not there.
    ASSERT_TRUE(view->m_tabs);
    CommonWidget::SetSelectedByIndex(view->m_tabs.get(), 1, true);
    EXPECT_TRUE(Tipped("功能暂未开放"));
}

TEST_F(InspectRoad, AnOfflinePlayersPieceTipsThatItNeedsThePlayerOnline) {
    Inspect(kOffline, "紫霞");
    ASSERT_TRUE(Cell(1));
    ASSERT_TRUE(Cell(1)->itemPo);
    EXPECT_EQ(Cell(1)->itemPo->id, 201002);
    ASSERT_TRUE(Click(kSlots + "WeaponToggle"));
    ASSERT_TRUE(FramesUntil([&] { return Tipped(SeeEquipmentMediator::kOfflineTip); }));
    EXPECT_FALSE(Said("inspect: tip of"));
    // Turning the slot off asks nothing.
    ASSERT_TRUE(Click(kSlots + "WeaponToggle"));
    Frames(5);
    EXPECT_EQ(PieceQueries(), 1u);
}

TEST_F(InspectRoad, AClosedScreenOpensAgainWithItsSlotsAnswering) {
    Inspect(kOnline, "逍遥子");
    ASSERT_TRUE(Click(kScreen + "Node/Bg/CommonTitle/BtnClose/Close"));
    ASSERT_TRUE(FramesUntil([&] { return Screen() == nullptr; }));
    Inspect(kOffline, "紫霞");
    ASSERT_TRUE(Click(kSlots + "WeaponToggle"));
    ASSERT_TRUE(FramesUntil([&] { return PieceQueries() == 1; }));
    // A second summary refills the same screen; the previous player's weapon is gone.
    Inspect(kCrafted, host::RichText::Escape("<color=#ff0000>红</color>"));
    ASSERT_TRUE(Cell(1));
    EXPECT_FALSE(Cell(1)->itemPo);
    EXPECT_FALSE(Live(kSlots + "WeaponToggle/Background/ItemCellView"));
}

// Another player's name is shown as typed, never as markup of the screen.
TEST_F(InspectRoad, AMarkedUpNameIsEscapedBeforeItIsShown) {
    const std::string name = "<color=#ff0000>红</color>";
    Inspect(kCrafted, host::RichText::Escape(name));
    EXPECT_NE(Name(), name);
    EXPECT_FALSE(Screen()->m_powObj) << "power 0 shows no number";
}

// The slots answer once whatever happened to the screen between two inspections: a data-model
// reset (logout) that left the screen cached, or a screen the manager destroyed without its close
// button.
TEST_F(InspectRoad, SlotsAnswerOnceAfterAResetAndAfterTheScreenIsDestroyedUnclosed) {
    Inspect(kOffline, "紫霞");
    GameFacade::Instance().RetrieveMediator<SeeEquipmentMediator>(SeeEquipmentMediator::NAME)->Reset();
    Inspect(kOffline, "紫霞");
    ASSERT_TRUE(Click(kSlots + "WeaponToggle"));
    ASSERT_TRUE(FramesUntil([&] { return PieceQueries() >= 1; }));
    Frames(5);
    EXPECT_EQ(PieceQueries(), 1u);

    UIManager::HideUI(SeeEquipmentView::kAssetName, true, false);
    ASSERT_TRUE(FramesUntil([&] { return Screen() == nullptr; }));
    Inspect(kOffline, "紫霞");
    ASSERT_TRUE(Click(kSlots + "WeaponToggle"));
    ASSERT_TRUE(FramesUntil([&] { return PieceQueries() == 2; }));
}

}  // namespace
}  // namespace inspect_road_test
}  // namespace world_road
