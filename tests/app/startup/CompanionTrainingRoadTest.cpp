// The fostering and devour tabs through the client as the executable builds it, against the realm's
// companion desk on 127.0.0.1: a foster once of the companion in battle leaves in the bytes the
// server reads and comes back as the after-foster panel; the realm's 铁掌僧, at every cap with
// breakthroughs left, shows the breakthrough panel and its breakthrough raises the caps; a devour
// of two picked companions leaves with both ids and takes them off the list.

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "ClientWorldRoad.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/ProtocolIn.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanHeadTemplate.h"
#include "features/companions/window/TovanShowView.h"
#include "features/companions/window/TovanShowViewMediator.h"
#include "features/companions/window/TovanViewMediator.h"
#include "features/companions/window/culture/TovanCultureViewMediator.h"
#include "features/companions/window/devour/TovanDevourViewMediator.h"
#include "features/companions/window/devour/TovanHeadCell.h"
#include "features/companions/window/rebirth/TovanRebirthView.h"
#include "features/companions/window/rebirth/TovanRebirthViewMediator.h"
#include "host/widgets/Graphic.h"
#include "realm/companions/CompanionDesk.h"
#include "realm/items/ItemDesk.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/preview/RenderTextureKit.h"

namespace world_road {
namespace {

// Drives the companion window by clicks and notifications and checks each action at three points:
// the request the desk recorded, the exact bytes the server received, and the model and texts
// after the reply. The fixture attaches the companion and item desks, enters the world and waits
// for a filled model, so a test starts with four companions and 5001 in battle. A derived fixture
// changes only the bag. Waits mostly look for the client's own printed lines, which pile up over a
// test, so each awaited text has to be new at that point.
constexpr const char* kCulture = "UIRoot/CanvasLayers/Game/TovanView/ViewParent/TovanCultureView/Content/";
constexpr const char* kDevour = "UIRoot/CanvasLayers/Game/TovanView/ViewParent/TovanDevourView/Content/";

class CompanionTrainingRoad : public ClientWorldRoad {
protected:
    // The bag is chosen at construction because the item desk is built here and attached in SetUp.
    // The default lets the test framework create the fixture without arguments, while a derived
    // fixture passes its own items.
    explicit CompanionTrainingRoad(std::vector<realm::ItemDesk::Item> bag = realm::ItemDesk::Demo())
        : items(std::move(bag)) {}
    void SetUp() override {
        ClientWorldRoad::SetUp();
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        // Keeps the kit alive through the scene change that entering the world brings.
        engine->Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        // Both desks are attached before the world is entered, because the client asks for its
        // companions as soon as the HUD comes up.
        companions.AttachTo(server);
        items.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        // The ready HUD does not mean that the companion replies have arrived, so the model is
        // awaited separately.
        ASSERT_TRUE(FramesUntil([] {
            const TovanProxy* model = TovanProxy::Current();
            return model && model->tovanVOList.size() == 4 && model->curFightingTovan;
        })) << AllSaid();
    }
    static TovanProxy& Model() { return *TovanProxy::Current(); }
    // Dereferences the lookup without a check, so M must be a mediator that the client has
    // registered. The view or panel it returns may still be null until its window is built.
    template <class M>
    static M& Mediator() {
        return *GameFacade::Instance().RetrieveMediator<M>(M::NAME);
    }
    // The second value is an empty any, so no further argument goes with the tab. The wait
    // searches all lines so far: opening the same tab twice in a test would match the first
    // opening's line. A failed ASSERT here leaves only this helper, not the test that called it.
    void OpenTab(std::int32_t tab) {
        Send(NotificationConstant::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{tab, std::any()});
        ASSERT_TRUE(FramesUntil([&] {
            return Said("companions: the window shows tab " + std::to_string(tab));
        })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] { return Model().curTovanVO != nullptr; })) << AllSaid();
    }
    // Finds the visible head of a companion, or null while the panel or its cell is not there yet.
    // Inactive cells are passed over even if they still hold the companion, since a click needs
    // one on screen. Callers look the head up again right before clicking instead of keeping the
    // pointer across frames.
    static TovanHeadItem* HeadOf(std::int64_t id) {
        TovanShowView* panel = Mediator<TovanShowViewMediator>().panel();
        if (!panel) return nullptr;
        for (TovanHeadTemplate* cell :
             panel->headScrollList->GetGameObject().GetComponentsInChildren<TovanHeadTemplate>())
            if (cell->head && cell->head->vo && cell->head->vo->id == id &&
                cell->GetGameObject().ActiveInHierarchy())
                return cell->head;
        return nullptr;
    }
    static std::string TextAt(const std::string& path) {
        host::GameObject* object = host::GameObject::Find(path);
        const host::Text* text = object ? object->GetComponent<host::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // Whether the server read these bytes, in one piece, among the requests.
    bool Read(const realm::Bytes& bytes) const {
        // One local copy serves both ends of the search, so bytes arriving meanwhile cannot
        // disturb it. A match may lie anywhere in the stream, also before the last action.
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), bytes.begin(), bytes.end()) != stream.end();
    }
    bool Asked(std::int32_t commandId, std::int64_t id) const {
        for (const realm::CompanionDesk::Request& request : companions.Requests())
            if (request.commandId == commandId && request.id == id) return true;
        return false;
    }

    realm::CompanionDesk companions;
    realm::ItemDesk items;
};

TEST_F(CompanionTrainingRoad, AFosterOnceAndABreakthroughGoOverTheWireAndRedrawTheTab) {
    OpenTab(1);
    ASSERT_TRUE(FramesUntil([] { return Mediator<TovanCultureViewMediator>().view() != nullptr; }))
        << AllSaid();
    // With no head tapped yet the tab shows the companion in battle, 5001.
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: foster of 云中鹤"); })) << AllSaid();
    EXPECT_EQ(TextAt(std::string(kCulture) + "txt_gjzz_value"), "800/1200");

    ASSERT_TRUE(Click(std::string(kCulture) + "CultureInfo/CultureOneBtn"));
    ASSERT_TRUE(FramesUntil([&] { return Asked(ProtocolIn::CMD_HERO_FOSTER, 5001); })) << AllSaid();
    // The length 0E is 14: 2 for the command B8 4A (19128), 8 for the id 89 13 (5001) and 4 for
    // the value 1. The length is written high byte first, the other fields low byte first.
    EXPECT_TRUE(Read({0x00, 0x00, 0x00, 0x0E, 0xB8, 0x4A, 0x89, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x01, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: 云中鹤 fostered"); })) << AllSaid();
    // The attack went from 800 to 810, and the gain is shown beside the new value while the cap
    // stays at 1200.
    EXPECT_EQ(TextAt(std::string(kCulture) + "txt_gjzz_value"), "<color=#15b22b>810(+10)</color>/1200");
    EXPECT_TRUE(Live(std::string(kCulture) + "SaveIcon"));

    // 铁掌僧 stands at every cap with three breakthroughs allowed.
    ASSERT_TRUE(FramesUntil([] { return HeadOf(5002) != nullptr; })) << AllSaid();
    ASSERT_TRUE(Click(HeadOf(5002)->HeadBtn->GetGameObject().Path()));
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: breakthrough of 铁掌僧, 当前突破次数：0/3"); }))
        << AllSaid();
    // Up 1000 of attack's minimum 900.
    EXPECT_EQ(TextAt(std::string(kCulture) + "txt_gjzz_value"), "1350/<color=#15b22b>1440(+90)</color>");
    // The bag holds none of the eight pieces asked for. The test still expects the click below to
    // send the request and the realm to grant it.
    EXPECT_EQ(TextAt(std::string(kCulture) + "BreachInfo/BreachsMaterialCount"),
              "<color=#ca0f31>0</color>/8");
    ASSERT_TRUE(Click(std::string(kCulture) + "BreachInfo/BreachBtn"));
    ASSERT_TRUE(FramesUntil([&] { return Asked(ProtocolIn::CMD_HERO_BREAKTROUGH, 5002); })) << AllSaid();
    // The length 0A is 10: 2 for the command B9 4A (19129) and 8 for the id 8A 13 (5002), with no
    // further field.
    EXPECT_TRUE(Read({0x00, 0x00, 0x00, 0x0A, 0xB9, 0x4A, 0x8A, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The realm raises each cap by 100: below its caps 铁掌僧 is fostered again.
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: foster of 铁掌僧"); })) << AllSaid();
    EXPECT_EQ(Model().GetTovanVO(5002)->breaktrough, 1);
    // The panel's preview said 1440, but the cap now shown is the realm's: 1350 raised by 100 is
    // 1450. The value itself is unchanged.
    EXPECT_EQ(TextAt(std::string(kCulture) + "txt_gjzz_value"), "1350/1450");
}

TEST_F(CompanionTrainingRoad, TwoPicksAreDevouredInPickOrderAndLeaveTheList) {
    OpenTab(2);
    ASSERT_TRUE(FramesUntil([] { return Mediator<TovanDevourViewMediator>().view() != nullptr; }))
        << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: devour of 云中鹤"); })) << AllSaid();
    EXPECT_TRUE(Said("1 candidates")) << "the untrained 小书童";

    // The candidate's head is tapped; the locked 5003 is no candidate and is picked by hand.
    TovanHeadCell* cell = nullptr;
    // The matching cell is handed out through the captured variable. The view is tested inside the
    // wait, so a tab that is not there only means another frame.
    ASSERT_TRUE(FramesUntil([&] {
        TovanDevourView* tab = Mediator<TovanDevourViewMediator>().view();
        if (!tab) return false;
        for (TovanHeadCell* c :
             tab->candidateScrollList->GetGameObject().GetComponentsInChildren<TovanHeadCell>())
            if (c->itemvo && c->itemvo->id == 5004 && c->GetGameObject().ActiveInHierarchy()) cell = c;
        return cell != nullptr;
    })) << AllSaid();
    // The notification picks 5003 directly, past the candidate list that leaves it out. The cast
    // matters: a bare nullptr in an any would have the type nullptr_t, and a reader asking for a
    // TovanHeadCell pointer would not find one. This pick comes before the tap on 5004, which
    // fixes the order of the ids on the wire.
    Send(NotificationConstant::SELECT_DEVOUR_TOVAN,
         std::vector<std::any>{true, Model().GetTovanVO(5003), static_cast<TovanHeadCell*>(nullptr)});
    ASSERT_TRUE(Click(cell->tovanHeadItem->HeadBtn->GetGameObject().Path()));
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: 2 picked to devour"); })) << AllSaid();
    EXPECT_TRUE(cell->chooseItem->GetGameObject().ActiveSelf());

    ASSERT_TRUE(Click(std::string(kDevour) + "DevourBtn"));
    // The desk records the request under the companion that devours, 5001, not under those it
    // takes.
    ASSERT_TRUE(FramesUntil([&] { return Asked(ProtocolIn::CMD_HERO_PHAGO, 5001); })) << AllSaid();
    // The length 1B is 27: 2 for the command BA 4A (19130), 8 for 5001, 1 for the count 02, and 8
    // each for 8B 13 (5003) and 8C 13 (5004), in the order they were picked.
    EXPECT_TRUE(
        Read({0x00, 0x00, 0x00, 0x1B, 0xBA, 0x4A, 0x89, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x8B,
              0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x8C, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(FramesUntil([] { return Model().tovanVOList.size() == 2; })) << AllSaid();
    EXPECT_EQ(Model().GetTovanVO(5003), nullptr);
    EXPECT_EQ(Model().GetTovanVO(5001)->devourExp, 100);
    // The picks must go together with the companions, or the model would go on holding two that
    // are no longer in its list.
    EXPECT_TRUE(Model().TempDevourList.empty());
    // 5002 is still in the list but is no candidate, so the tab falls back to its empty state.
    EXPECT_TRUE(Live(std::string(kDevour) + "NoDevour"));
}

// The demo bag with the companion items, whose ten rebirth pills pay for a first rebirth.
std::vector<realm::ItemDesk::Item> WithRebirthPills() {
    // Starts from the whole demo bag and adds to it, so what the other tests find in the bag is
    // here too.
    std::vector<realm::ItemDesk::Item> bag = realm::ItemDesk::Demo();
    for (const realm::ItemDesk::Item& item : realm::CompanionDesk::DemoItems()) bag.push_back(item);
    return bag;
}

// Differs from its base only in the bag; the set-up is inherited as it stands.
class RebirthTrainingRoad : public CompanionTrainingRoad {
protected:
    RebirthTrainingRoad() : CompanionTrainingRoad(WithRebirthPills()) {}
};

TEST_F(RebirthTrainingRoad, TheRealmsCompanionAtItsStageCapPassesTheRebirthChecksAndIsReborn) {
    OpenTab(0);
    ASSERT_TRUE(FramesUntil([] { return HeadOf(5003) != nullptr; })) << AllSaid();
    ASSERT_TRUE(Click(HeadOf(5003)->HeadBtn->GetGameObject().Path()));
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: showing 5003 小书童"); })) << AllSaid();
    // The rebirth button is clicked only after the client has found the companion ready, not
    // merely shown it.
    ASSERT_TRUE(FramesUntil([&] { return Said("ready for rebirth"); })) << AllSaid();
    TovanShowView& panel = *Mediator<TovanShowViewMediator>().panel();
    ASSERT_TRUE(Click(panel.ReBirthBtn->GetGameObject().Path()));
    // One line covers all the conditions: level 60 of a stage cap of 60, the role level 30 asked
    // for, and 10 pills held of the 10 needed. With fewer pills the first number would differ and
    // this wait would run out.
    ASSERT_TRUE(FramesUntil([&] {
        return Said(
            "companions: rebirth of 小书童: \"LV.60/60\", \"当前转生需要人物等级30级\", pills "
            "\"<color=#108128>10</color><color=#3a4a59>/10</color>\"");
    })) << AllSaid();
    TovanRebirthView* popup = Mediator<TovanRebirthViewMediator>().view();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Click(popup->RebirthBtn->GetGameObject().Path()));
    ASSERT_TRUE(FramesUntil([&] { return Asked(ProtocolIn::CMD_HERO_ZHUANSHENG, 5003); })) << AllSaid();
    EXPECT_TRUE(Said("companions: 小书童 is to be reborn"));
    // The recorded request only proves that the click reached the realm; the count in the model
    // proves that the reply came back.
    ASSERT_TRUE(FramesUntil([] { return Model().GetTovanVO(5003)->rebirthCount == 1; })) << AllSaid();
    // Reborn into the stage up to 90, the companion is fed again.
    ASSERT_TRUE(FramesUntil([&] { return Live(panel.FeedBtn->GetGameObject().Path()); })) << AllSaid();
    // The popup is hidden, not destroyed, so the pointer taken before the click can still be read.
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace world_road
