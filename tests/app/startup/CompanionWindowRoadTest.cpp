// The companion window through the client as the executable builds it, against the realm's
// companion desk on 127.0.0.1: the HUD's companion entry opens it on the information tab with the
// companion in battle shown (its model on the stage, its attributes asked for); a tap on another
// head shows that one; its lock, battle and rename buttons go over the wire and come back into the
// window; the line-up popup deploys a companion; a locked companion is not decomposed. With the
// feature closed, the entry only tips the level it opens at.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ItemVO.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanEmbattleHeadInfo.h"
#include "features/companions/window/TovanEmbattleMediator.h"
#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanHeadTemplate.h"
#include "features/companions/window/TovanInfoView.h"
#include "features/companions/window/TovanShowViewMediator.h"
#include "features/companions/window/TovanSkillTipsMediator.h"
#include "features/companions/window/TovanViewMediator.h"
#include "features/companions/window/TovanXiangXiInfoMediator.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/mvc/Mediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "realm/companions/CompanionDesk.h"
#include "realm/items/ItemDesk.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/view/InputLimit.h"
#include "ui/widget/CommonWidgetData.h"

namespace world_road {
namespace {

// These scene paths end in a slash because the tests append a child's name directly: kPanel plus
// "Content/txt_name" is the full path of the name label. The panel and the information tab are
// siblings under the window's ViewParent, so a tab switch can hide one without the other.
constexpr const char* kWindow = "UIRoot/CanvasLayers/Game/TovanView/";
constexpr const char* kPanel = "UIRoot/CanvasLayers/Game/TovanView/ViewParent/TovanShowView/";
constexpr const char* kInfo = "UIRoot/CanvasLayers/Game/TovanView/ViewParent/TovanInfoView/TovanInfo/";

// Fixture that logs a client in against a realm holding a known set of companions and items, then
// offers lookups for the tests. The helpers read two sides: what the realm was asked (Asked) and
// what the client holds or shows (Model, HeadOf, TextAt, Tipped).
class CompanionWindowRoad : public ClientWorldRoad {
protected:
    // A derived fixture passes its own companions here. SetUp waits for exactly four of them and
    // for one in battle, so a replacement list has to keep both or no test body runs.
    explicit CompanionWindowRoad(
        std::vector<realm::CompanionDesk::Companion> owned = realm::CompanionDesk::Demo())
        : companions(std::move(owned)) {}
    // The order matters: the base brings up the engine and server used below, and both desks are
    // attached before EnterTheWorld so that they can answer what the client asks on its way in.
    void SetUp() override {
        ClientWorldRoad::SetUp();
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        // Entering the world may change scenes; the mark keeps the render kit alive through such
        // loads, for the companion's model on the panel's stage.
        engine->Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        companions.AttachTo(server);
        items.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        // The HUD being ready does not mean the companions have arrived, hence a second wait. The
        // null check comes first because the proxy may not exist in early frames; afterwards
        // Model() can be dereferenced by the tests.
        ASSERT_TRUE(FramesUntil([] {
            const TovanProxy* model = TovanProxy::Current();
            return model && model->tovanVOList.size() == 4 && model->curFightingTovan;
        })) << AllSaid();
    }
    // Dereferences without a check, which holds because SetUp has already waited for a current
    // proxy.
    static TovanProxy& Model() { return *TovanProxy::Current(); }
    template <class M>
    static M& Mediator() {
        // The mediator has to be registered under M::NAME already. It can exist while its window
        // does not, so callers still test view(), viewUI() or panel() for null.
        return *GameFacade::Instance().RetrieveMediator<M>(M::NAME);
    }
    // Searches the desk's whole record and consumes nothing, so a request from an earlier step
    // still counts. Pairing the command with the companion's id tells 19125 for 5001 apart from
    // 19125 for 5004.
    bool Asked(std::int32_t commandId, std::int64_t id) const {
        for (const realm::CompanionDesk::Request& request : companions.Requests())
            if (request.commandId == commandId && request.id == id) return true;
        return false;
    }
    // Ends with the tap on the entry and does not wait for the window; each caller waits for the
    // state it needs. A failing ASSERT leaves this helper only, and the caller's next wait then
    // fails too.
    void OpenFromTheHud() {
        const std::string main = std::string(kGame) + "MainUIPrefab/";
        ASSERT_TRUE(FramesUntil([&] { return Live(main + "BtnExpand"); })) << AllSaid();
        ASSERT_TRUE(Click(main + "BtnExpand"));
        ASSERT_TRUE(FramesUntil([&] { return Live(main + "GrowthEntrysPrefab/Group/BtnHero"); }));
        // Twenty frames of 0.1 let two seconds of frame time pass between the entry going live and
        // the tap on it.
        for (int i = 0; i < 20; ++i) Frame(0.1);
        ASSERT_TRUE(Click(main + "GrowthEntrysPrefab/Group/BtnHero"));
    }
    // The head of the list showing the companion, found among the list's cells.
    static TovanHeadItem* HeadOf(std::int64_t id) {
        // Null while the panel is not loaded, so the function can be polled inside FramesUntil.
        // Cells without a head or data and cells that are inactive are skipped, since a list can
        // hold cells that show nothing at the moment.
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
    // Compares the whole tip, so a tip with a number in it must be built with that number before
    // it is looked for.
    bool Tipped(const std::string& tip) {
        for (const std::string& shown : Tips())
            if (shown == tip) return true;
        return false;
    }

    // The realm's general demo bag followed by the items for companions, so one bag serves both
    // the feeding and the card tests. Static, because it runs as an initializer while the fixture
    // is still being built.
    static std::vector<realm::ItemDesk::Item> BagItems() {
        std::vector<realm::ItemDesk::Item> bag = realm::ItemDesk::Demo();
        for (const realm::ItemDesk::Item& item : realm::CompanionDesk::DemoItems()) bag.push_back(item);
        return bag;
    }

    // GoogleTest builds a new fixture for each test, so a lock, rename or deployment made in one
    // test does not reach the next.
    realm::CompanionDesk companions;
    realm::ItemDesk items{BagItems()};
};

// One long walk over a single window: the skill tip and the details popup both read the companion
// selected at the start, and closing the window at the end has to clear that selection.
TEST_F(CompanionWindowRoad, TheHudEntryOpensTheInformationTabOnTheCompanionInBattle) {
    OpenFromTheHud();
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the window shows tab 0"); })) << AllSaid();
    // The selection is set some frames after the window opens. Later lines dereference curTovanVO,
    // so this wait must stay ahead of them.
    ASSERT_TRUE(FramesUntil([] { return Model().curTovanVO && Model().curTovanVO->id == 5001; }))
        << AllSaid();
    // The model of the companion in battle stands on the panel's stage.
    ASSERT_TRUE(FramesUntil([] {
        // The panel is fetched anew in each frame because it is null until loaded, and the model
        // may arrive later than the panel itself.
        TovanShowView* panel = Mediator<TovanShowViewMediator>().panel();
        return panel && panel->curTovanModelView->RoleModel() != nullptr;
    })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Asked(19125, 5001); })) << AllSaid();
    EXPECT_EQ(TextAt(std::string(kPanel) + "Content/txt_name"), "云中鹤");
    EXPECT_EQ(TextAt(std::string(kPanel) + "Content/txt_level"), "25" + LocalizationText::GetText("Grade"));
    // Level 25 needs 2500 experience for the next; 40 of it are had.
    EXPECT_EQ(TextAt(std::string(kPanel) + "Content/txt_expNumTxt"), "40/2500");
    // At level 25 the companion is below its rebirth cap, so feeding is offered. The capped
    // fixture further down checks the opposite pair.
    EXPECT_TRUE(Live(std::string(kPanel) + "Content/FeedBtn"));
    EXPECT_FALSE(Live(std::string(kPanel) + "Content/ReBirthBtn"));
    // The information tab is loaded under the window and tells the one in battle to rest.
    ASSERT_TRUE(FramesUntil([] { return Mediator<TovanViewMediator>().Content(0) != nullptr; })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: information of 云中鹤"); })) << AllSaid();
    // The button names what a tap would do, not the present state: a companion in battle reads as
    // "rest".
    EXPECT_EQ(TextAt(std::string(kInfo) + "FightOrRestBtn/txt_fightOrRest"),
              LocalizationText::GetText("Tovan_xx"));
    EXPECT_EQ(Model().type, 0);
    // The first skill opens its tip, worked out for the companion's level; a press inside keeps
    // it, one outside closes it.
    const std::string skill = std::string(kInfo) + "TovanSkillListParent/TovanSkill0/chooseSkill";
    // The second Click sits in the failure message and is evaluated only when the assertion fails;
    // it then reports which object took the tap instead.
    ASSERT_TRUE(Click(skill)) << host::UiDriver::Click(skill).hitPath;
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the skill tip of "); })) << AllSaid();
    TovanSkillTipsMediator& tips = Mediator<TovanSkillTipsMediator>();
    // Level and skill id must both come from the selected companion: 25 is its level, and the id
    // is the first entry of its skill list. at(0) throws on an empty list instead of reading past
    // it.
    EXPECT_EQ(tips.level, 25);
    EXPECT_EQ(tips.skillId, Model().curTovanVO->skillListZ.at(0));
    // The handler is called directly, with true for a press inside the tip and false for one
    // outside. The view is compared at once after true, but closing may take frames and is waited
    // for.
    tips.TipsClickEvent(true);
    EXPECT_NE(tips.view(), nullptr);
    tips.TipsClickEvent(false);
    ASSERT_TRUE(FramesUntil([&] { return tips.view() == nullptr; }));
    // The heads in display order, the one in battle marked and selected.
    ASSERT_TRUE(FramesUntil([] { return HeadOf(5001) && HeadOf(5004); })) << AllSaid();
    EXPECT_TRUE(HeadOf(5001)->FightState->ActiveSelf());
    EXPECT_TRUE(HeadOf(5001)->Select->ActiveSelf());
    // Nothing in this test locked 5003; the mark comes from the realm's demo data and shows that
    // state received at login reaches the heads.
    EXPECT_TRUE(HeadOf(5003)->Lock->ActiveSelf());
    EXPECT_TRUE(HeadOf(5002)->Mask->ActiveSelf()) << "the realm's dead companion is dimmed";

    // The details are a snapshot of the companion; an NPC dialog's "CLOSE_TOVAN_POP" closes them.
    ASSERT_TRUE(Click(std::string(kPanel) + "Content/XiangXiInfoBtn"));
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the details of 云中鹤"); })) << AllSaid();
    const std::string details = "UIRoot/CanvasLayers/Game/TovanXiangXiInfoUI/";
    ASSERT_TRUE(FramesUntil([&] { return Live(details + "txt_ll_value"); }));
    // The expected text is taken from the model rather than written out, so the check follows the
    // demo data if its value changes.
    EXPECT_EQ(TextAt(details + "txt_ll_value"), std::to_string(Model().curTovanVO->real_arm));
    EXPECT_EQ(TextAt(details + "txt_ll_bg"), LocalizationText::GetText("Tovan_ll"));
    Send(NotificationConstant::CLOSE_TOVAN_POP);
    ASSERT_TRUE(FramesUntil([] { return Mediator<TovanXiangXiInfoMediator>().view() == nullptr; }));

    ASSERT_TRUE(Click(std::string(kWindow) + "CloseBtn"));
    ASSERT_TRUE(FramesUntil([] { return Mediator<TovanViewMediator>().view() == nullptr; })) << AllSaid();
    // Closing the window also drops the selection in the shared model. Code that runs after a
    // close must not expect curTovanVO to be set.
    EXPECT_EQ(Model().curTovanVO, nullptr);
}

// Follows companion 5004 through the window's buttons. The steps build on each other: the lock is
// what makes decomposing fail, and the rename at the end still applies to the head tapped at the
// start.
TEST_F(CompanionWindowRoad, AnotherHeadIsShownLockedSentToBattleDeployedAndRenamed) {
    OpenFromTheHud();
    ASSERT_TRUE(FramesUntil([] { return HeadOf(5004) != nullptr; })) << AllSaid();
    // A tap needs a path, so it is read from the cell showing 5004 at this moment rather than
    // written as a fixed cell name.
    const std::string head = HeadOf(5004)->HeadBtn->GetGameObject().Path();
    ASSERT_TRUE(Click(head)) << head << " hit " << host::UiDriver::Click(head).hitPath;
    ASSERT_TRUE(FramesUntil([] { return Model().curTovanVO && Model().curTovanVO->id == 5004; }))
        << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Asked(19125, 5004); })) << AllSaid();
    EXPECT_TRUE(HeadOf(5004)->Select->ActiveSelf());
    // Selection is single: marking 5004 has to clear the mark on 5001, which was in battle and
    // selected when the window opened.
    EXPECT_FALSE(HeadOf(5001)->Select->ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: information of 小书童"); })) << AllSaid();
    // The damage label depends on the template's type: type 2 reads 内功伤害 here, while type 3 reads
    // 外功伤害 in the test of 铁掌僧.
    EXPECT_EQ(TextAt(std::string(kInfo) + "Attribute/txtFssh"), "内功伤害") << "a type-2 template";

    // Feeding: the first item needs level 1 and goes out; the second needs 30 and only tips.
    ASSERT_TRUE(Click(std::string(kPanel) + "Content/FeedBtn"));
    TovanShowView& panel = *Mediator<TovanShowViewMediator>().panel();
    // The feed cells exist before they hold items, so itemVo is waited for before the cell is
    // tapped.
    ASSERT_TRUE(FramesUntil([&] { return panel.itemCells[0]->itemVo != nullptr; })) << "the bag's 106001";
    ASSERT_TRUE(Click(panel.itemCells[0]->GetGameObject().Path()));
    ASSERT_TRUE(FramesUntil([&] { return Asked(19114, 5004); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return panel.itemCells[1]->itemVo != nullptr; })) << "the bag's 106002";
    ASSERT_TRUE(Click(panel.itemCells[1]->GetGameObject().Path()));
    // Built with the same template and substitution as the client's text, because Tipped compares
    // the complete string; "30" is the level the second item needs.
    const std::string least = TovanProxy::Substitute(LocalizationText::GetText("Tovan_tovandjxyddj"), {"30"});
    ASSERT_TRUE(FramesUntil([&] { return Tipped(least); })) << AllSaid();

    ASSERT_TRUE(Click(std::string(kInfo) + "LockBtn"));
    // The label turns to "unlock" once the companion counts as locked, so waiting for it also
    // gives the answer time to reach the model checked next.
    ASSERT_TRUE(FramesUntil([&] {
        return TextAt(std::string(kInfo) + "LockBtn/txt_btn_look") == LocalizationText::GetText("BtnUnLock");
    })) << AllSaid();
    EXPECT_EQ(Model().GetTovanVO(5004)->isLock, 1);
    ASSERT_TRUE(Click(std::string(kInfo) + "DecomposeBtn"));
    // The tip is awaited first so that the tap has been handled by the time the absence of request
    // 19132 is checked; checked straight after the tap, that absence would prove little.
    ASSERT_TRUE(FramesUntil([&] { return Tipped("锁定的Tovan无法分解！"); })) << AllSaid();
    EXPECT_FALSE(Asked(19132, 5004));

    ASSERT_TRUE(Click(std::string(kInfo) + "FightOrRestBtn"));
    // The model changes when 5004 takes over the battle; the button's text is awaited separately
    // because it may be refreshed in a later frame.
    ASSERT_TRUE(FramesUntil([] { return Model().curFightingTovan && Model().curFightingTovan->id == 5004; }))
        << AllSaid();
    ASSERT_TRUE(FramesUntil([&] {
        return TextAt(std::string(kInfo) + "FightOrRestBtn/txt_fightOrRest") ==
               LocalizationText::GetText("Tovan_xx");
    })) << AllSaid();

    // The line-up: 5001 at 0 and 5002 at 2; the list's 5003 goes to the free position 1.
    ASSERT_TRUE(Click(std::string(kPanel) + "EmbattleBtn"));
    ASSERT_TRUE(FramesUntil([] { return Mediator<TovanEmbattleMediator>().viewUI() != nullptr; }))
        << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the line-up 0:云中鹤 2:铁掌僧"); })) << AllSaid();
    TovanEmbattleHeadInfo* cell = nullptr;
    // Searches the popup's list by companion id, since names are not unique: 5003 and 5004 are
    // both called 小书童. Inactive cells are passed over because they cannot be tapped.
    ASSERT_TRUE(FramesUntil([&] {
        for (TovanEmbattleHeadInfo* c : Mediator<TovanEmbattleMediator>()
                                            .viewUI()
                                            ->list->GetGameObject()
                                            .GetComponentsInChildren<TovanEmbattleHeadInfo>())
            if (c->id == 5003 && c->GetGameObject().ActiveInHierarchy()) cell = c;
        return cell != nullptr;
    })) << AllSaid();
    ASSERT_TRUE(Click(cell->btn_head->GetGameObject().Path()));
    // The position is checked by id before the log line is awaited, because "1:小书童" alone would
    // not tell 5003 from 5004.
    ASSERT_TRUE(FramesUntil([] { return Model().GetTovanVO(5003)->order == 1; })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the line-up 0:云中鹤 1:小书童 2:铁掌僧"); }))
        << AllSaid();
    ASSERT_TRUE(Click("UIRoot/CanvasLayers/Game/TovanEmbattleUI/btn_closeBtn"));
    ASSERT_TRUE(FramesUntil([] { return Mediator<TovanEmbattleMediator>().viewUI() == nullptr; }));

    ASSERT_TRUE(Click(std::string(kPanel) + "Content/ChangeNameBtn"));
    const std::string popup = "UIRoot/CanvasLayers/Game/TovanChangeNameUI/";
    ASSERT_TRUE(FramesUntil([&] { return Live(popup + "btn_okBtn"); })) << AllSaid();
    // The new name is the one 5001 already bears. The realm accepts the duplicate, and the model
    // is then looked up by id, not by name.
    ASSERT_TRUE(host::UiDriver::Type(popup + "Input_Name", "云中鹤").reached);
    ASSERT_TRUE(Click(popup + "btn_okBtn"));
    ASSERT_TRUE(FramesUntil([] { return Model().GetTovanVO(5004)->name == "云中鹤"; })) << AllSaid();
    // The panel shows the selected companion, so its label has to follow the rename without a new
    // tap on the head.
    ASSERT_TRUE(FramesUntil([&] { return TextAt(std::string(kPanel) + "Content/txt_name") == "云中鹤"; }));
    EXPECT_TRUE(FramesUntil([&] { return !Live(popup + "btn_okBtn"); })) << "the popup closes";
}

// Uses a companion card through the bag's own window: open the bag, choose the consumables tab,
// get the card explained, press use, then look for the request at the server.
TEST_F(CompanionWindowRoad, ACompanionCardFromTheBagSendsItsUseRequest) {
    const std::string main = std::string(kGame) + "MainUIPrefab/";
    ASSERT_TRUE(FramesUntil([&] { return Live(main + "BtnBagpack"); })) << AllSaid();
    ASSERT_TRUE(Click(main + "BtnBagpack"));
    const std::string parcel = std::string(kGame) + "BagPackView/Bg/ParcelView/";
    ASSERT_TRUE(FramesUntil([&] { return Live(parcel + "TitleGroup/ConsumeTab"); })) << AllSaid();
    ASSERT_TRUE(Click(parcel + "TitleGroup/ConsumeTab"));
    ItemCellView* card = nullptr;
    // Polled because the tab's cells are filled over several frames; until the bag object exists
    // the lambda returns false and the next frame tries again.
    ASSERT_TRUE(FramesUntil([&] {
        host::GameObject* bag = host::GameObject::Find(parcel);
        if (!bag) return false;
        for (ItemCellView* cell : bag->GetComponentsInChildren<ItemCellView>())
            if (cell->itemVo && cell->itemVo->itemId == 106201) card = cell;
        return card != nullptr;
    })) << AllSaid();
    // The bag may already explain the card it selected by itself once the tab's list came, and that
    // explanation lies over the list: then the card needs no tap.
    const auto explained = [&parcel] {
        // Gives 0 when the explanation is absent, hidden or empty, which can never equal the
        // card's id 106201. A hidden explanation may still hold an item, hence the check of
        // ActiveInHierarchy.
        host::GameObject* shown = host::GameObject::Find(parcel + "Explain/qualityBg/ItemCellView");
        const ItemCellView* cell =
            shown && shown->ActiveInHierarchy() ? shown->GetComponent<ItemCellView>() : nullptr;
        return cell && cell->itemVo ? cell->itemVo->itemId : 0;
    };
    const std::string cardPath = card->GetGameObject().Path();
    // The order inside the condition counts: the card is tapped only while it is not yet
    // explained. A tap that does not land is repeated in the next frame, and one that lands ends
    // the wait.
    ASSERT_TRUE(FramesUntil([&] { return explained() == 106201 || Click(cardPath); })) << AllSaid();
    // The card's explanation opens over the next frames; on a loaded machine that can take longer.
    ASSERT_TRUE(FramesUntil([&] { return Live(parcel + "Explain/BtnRight_User"); })) << AllSaid();
    ASSERT_TRUE(Click(parcel + "Explain/BtnRight_User"));
    ASSERT_TRUE(FramesUntil([&] { return Said("bag: use request for cell"); })) << AllSaid();
    EXPECT_FALSE(Tipped("Tovan已满无法使用")) << "four companions of five at level 30";
    // The request leaves with the client's next frames.
    ASSERT_TRUE(FramesUntil([&] { return !server.ReceivedWithId(ProtocolIn::CMD_ITEM_USE).empty(); }))
        << AllSaid();
}

// Notes every novice-guide trigger the facade delivers.
class GuideListener : public host::Mediator {
public:
    explicit GuideListener(std::vector<std::int32_t>& heard)
        : host::Mediator("GuideListener"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::START_DO_NOVICE};
    }
    void HandleNotification(const host::Notification& notification) override {
        // The pointer form of any_cast gives null for a body of another type, so such a
        // notification is ignored instead of throwing.
        if (const auto* id = std::any_cast<std::int32_t>(&notification.Body())) heard_.push_back(*id);
    }

private:
    std::vector<std::int32_t>& heard_;
};

// Drives the tabs by notification instead of taps, then checks what the panel does on a switch,
// how power is drawn, and what a dead companion shows. GuideListener is registered first so that
// it hears the triggers of the switches.
TEST_F(CompanionWindowRoad, TabsPowerDigitsGuideTriggersAndTheReviveCountDown) {
    std::vector<std::int32_t> guides;
    GameFacade::Instance().RegisterMediator(std::make_unique<GuideListener>(guides));
    // std::any keeps the exact type put into it, so the tab travels as std::int32_t; a plain
    // literal of another integer type would not be read back by a cast to that type. The second
    // element is left empty.
    auto open = [this](std::int32_t tab) {
        Send(NotificationConstant::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{tab, std::any()});
    };
    // Two requests before the window has loaded: it opens on the last, the potential tab, whose
    // panel keeps its heads but not its content part.
    open(1);
    open(3);
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the window shows tab 3"); })) << AllSaid();
    TovanViewMediator& window = Mediator<TovanViewMediator>();
    EXPECT_EQ(window.curTabIndex, 3);
    EXPECT_EQ(Model().type, 3);
    ASSERT_TRUE(FramesUntil([&] { return window.Content(3) != nullptr; }));
    EXPECT_TRUE(Live(std::string(kPanel) + "HeadContent"));
    EXPECT_FALSE(Live(std::string(kPanel) + "Content"));
    EXPECT_FALSE(Live(std::string(kPanel) + "EmbattleBtn"));
    // Kept only to compare addresses: if a tab switch built a new tab bar, the pointer read in the
    // loop would differ.
    const CommonWidgetData* bar = window.cwd.get();
    // The recruit and album tabs hide the panel, on the same tab bar.
    for (std::int32_t tab : {4, 5}) {
        open(tab);
        // Content and index are awaited together, because the index alone would not show that the
        // tab's view has finished loading.
        ASSERT_TRUE(FramesUntil([&] { return window.Content(tab) != nullptr && window.curTabIndex == tab; }));
        EXPECT_FALSE(Live(std::string(kPanel) + "HeadContent")) << tab;
        EXPECT_EQ(window.cwd.get(), bar) << "no second bar";
    }
    EXPECT_FALSE(window.lastrecruitRed) << "no recruitment red point for this account";
    // Tab 0 shows the panel again; 405 follows about 0.4 s after the handler.
    guides.clear();
    open(0);
    ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kPanel) + "Content"); })) << AllSaid();
    // Taken as soon as the content is live, when the delayed trigger must not have come yet. Six
    // frames of 0.1 then make 0.6 s, which is past the 0.4 s delay. The later counts ask for at
    // least one, not exactly one.
    EXPECT_EQ(std::count(guides.begin(), guides.end(), 405), 0);
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_GE(std::count(guides.begin(), guides.end(), 405), 1);
    EXPECT_GE(std::count(guides.begin(), guides.end(), 402), 1);

    // The combat power as digit images: five for 12345, then three for 987.
    TovanShowView& panel = *Mediator<TovanShowViewMediator>().panel();
    // Reads the digits in child order, which is the order of the number, and skips inactive
    // children because images left over from a longer number stay in place.
    auto shownDigits = [&panel] {
        std::vector<std::string> digits;
        for (std::size_t i = 0; i < panel.fight->ChildCount(); ++i)
            if (panel.fight->GetChild(i).ActiveSelf())
                digits.push_back(panel.fight->GetChild(i).GetComponent<host::Image>()->sprite.name);
        return digits;
    };
    // The power is written straight into the model and announced by hand, without the realm. The
    // digits are read with no frame between, so the update has to happen while the notification is
    // handled.
    Model().curTovanVO->power = 12345;
    Send(NotificationConstant::UPDATE_TOVAN_POWER);
    EXPECT_EQ(shownDigits(), (std::vector<std::string>{"power_change_1", "power_change_2", "power_change_3",
                                                       "power_change_4", "power_change_5"}));
    Model().curTovanVO->power = 987;
    Send(NotificationConstant::UPDATE_TOVAN_POWER);
    EXPECT_EQ(shownDigits(),
              (std::vector<std::string>{"power_change_9", "power_change_8", "power_change_7"}));
    // 987 needs three images, yet five children remain: the two spare ones from 12345 are switched
    // off and kept for reuse, not destroyed.
    EXPECT_EQ(panel.fight->ChildCount(), 5u);

    // The dead 铁掌僧 counts its revival down on the information tab.
    ASSERT_TRUE(FramesUntil([] { return HeadOf(5002) != nullptr; }));
    ASSERT_TRUE(Click(HeadOf(5002)->HeadBtn->GetGameObject().Path()));
    ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kInfo) + "DeadBtn"); })) << AllSaid();
    // 铁掌僧's template is of type 3: the external labels and values.
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: information of 铁掌僧"); })) << AllSaid();
    EXPECT_EQ(TextAt(std::string(kInfo) + "Attribute/txtFssh"), "外功伤害");
    EXPECT_EQ(TextAt(std::string(kInfo) + "Attribute/txtFsct"), "外功穿透");
    const TovanDeadInfo* dead = Model().GetHeroDeadInfo(5002);
    ASSERT_NE(dead, nullptr);
    // The label is redrawn at intervals while the record counts on, so it may lag by one. If the
    // text was written at 90 and the record now gives 89, then 89 + 1 = 90 is accepted as well.
    const auto seconds = static_cast<std::int32_t>(dead->record.GetRemainSec());
    const std::string shown = TextAt(std::string(kInfo) + "DeadBtn/txt_deadTime");
    EXPECT_TRUE(
        shown == TovanProxy::Substitute(LocalizationText::GetText("Tovan_fhm"), {std::to_string(seconds)}) ||
        shown ==
            TovanProxy::Substitute(LocalizationText::GetText("Tovan_fhm"), {std::to_string(seconds + 1)}))
        << shown;
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: 铁掌僧 lies dead"); })) << AllSaid();
}

// Runs a table of names through the same popup and companion. The cases share state: 5001 keeps
// 云中鹤 until the final row, the one rename that is accepted, so a row placed after that one would
// need another nameAfter.
TEST_F(CompanionWindowRoad, TheRenamePopupSendsOnlyWhatTheFilterPassesAndARefusalKeepsTheName) {
    OpenFromTheHud();
    ASSERT_TRUE(FramesUntil([] { return Model().curTovanVO && Model().curTovanVO->id == 5001; }))
        << AllSaid();
    const std::string popup = "UIRoot/CanvasLayers/Game/TovanChangeNameUI/";
    // Counts the rename requests since the start of the test. Each case therefore compares against
    // a count taken before it rather than against a fixed number.
    auto renames = [this] {
        std::size_t sent = 0;
        for (const realm::CompanionDesk::Request& request : companions.Requests())
            sent += request.commandId == 19112 ? 1 : 0;
        return sent;
    };
    // "sent" says whether a request must leave, "staysOpen" whether the popup survives the OK tap;
    // an empty tip means none is looked for. A name can be sent and still be refused by the realm,
    // so "sent" does not imply a new name.
    struct Case {
        const char* name;
        std::string typed;
        std::uint8_t refusal;  // 0: the realm accepts
        bool sent;
        bool staysOpen;
        std::string tip;
        std::string nameAfter;
    } cases[] = {
        {"a sensitive word tips and keeps the popup", "小坏蛋", 0, false, true, "名字含有敏感字，请重新输入",
         "云中鹤"},
        {"an empty name closes without a request", "", 0, false, false, "", "云中鹤"},
        // The realm refuses a name of white space only, the ideographic space included, as a
        // server refuses an illegal name.
        {"spaces only are refused", "   ", 0, true, false, LocalizationText::GetText("Tovan_cscw"), "云中鹤"},
        {"ideographic spaces are refused", "\u3000\u3000\u3000", 0, true, false,
         LocalizationText::GetText("Tovan_cscw"), "云中鹤"},
        {"a refusal tips after the popup closed", "长长长长长长长长", 3, true, false,
         LocalizationText::GetText("Tovan_mztc"), "云中鹤"},
        // Typed past the field's limit: cut to what the request carries, sent, and taken.
        {"a name typed 40,000 characters long is cut and sent", std::string(40000, 'a'), 0, true, false, "",
         std::string(static_cast<std::size_t>(kDefaultInputCharacters), 'a')},
    };
    for (const Case& c : cases) {
        // After the sensitive word the popup is still open and is used again; after the other rows
        // it has closed and must be opened anew.
        if (!Live(popup + "btn_okBtn")) {
            ASSERT_TRUE(Click(std::string(kPanel) + "Content/ChangeNameBtn")) << c.name;
            ASSERT_TRUE(FramesUntil([&] { return Live(popup + "btn_okBtn"); })) << c.name << AllSaid();
        }
        // Set before the OK tap so that the refusal is in place when the request reaches the
        // realm.
        if (c.refusal) companions.RefuseNext(19112, c.refusal);
        const std::size_t before = renames();
        // Relies on typing replacing what the field holds: the second row types an empty text into
        // the popup where the first left 小坏蛋.
        ASSERT_TRUE(host::UiDriver::Type(popup + "Input_Name", c.typed).reached) << c.name;
        ASSERT_TRUE(Click(popup + "btn_okBtn")) << c.name;
        if (c.sent) {
            ASSERT_TRUE(FramesUntil([&] { return renames() == before + 1; })) << c.name << AllSaid();
        }
        if (!c.tip.empty()) {
            ASSERT_TRUE(FramesUntil([&] { return Tipped(c.tip); })) << c.name << AllSaid();
        }
        // Ten frames of 0.1 give an unwanted or doubled request a second to show up. The count
        // must then be exact: one more than before for a sent name, unchanged otherwise.
        for (int i = 0; i < 10; ++i) Frame(0.1);
        EXPECT_EQ(renames(), before + (c.sent ? 1 : 0)) << c.name;
        if (c.staysOpen) {
            EXPECT_TRUE(Live(popup + "btn_okBtn")) << c.name;
        } else {
            EXPECT_TRUE(FramesUntil([&] { return !Live(popup + "btn_okBtn"); })) << c.name;
        }
        // The realm's answer renames the companion; on a loaded machine it may come after the
        // frames above.
        FramesUntil([&] { return Model().GetTovanVO(5001)->name == c.nameAfter; });
        // The wait above discards its result on purpose: a timeout is reported here, with both
        // names printed. Where the name must not change, that wait ends at once.
        EXPECT_EQ(Model().GetTovanVO(5001)->name, c.nameAfter) << c.name;
    }
    EXPECT_EQ(TextAt(std::string(kPanel) + "Content/txt_name"),
              std::string(static_cast<std::size_t>(kDefaultInputCharacters), 'a'));
}

// 小书童 at level 60, the cap of its quality before its first rebirth: the window offers the rebirth.
std::vector<realm::CompanionDesk::Companion> WithACappedCompanion() {
    // Starts from the demo set and alters one companion in place, so the count of four and the
    // companion in battle that SetUp waits for stay as they are.
    std::vector<realm::CompanionDesk::Companion> owned = realm::CompanionDesk::Demo();
    for (realm::CompanionDesk::Companion& c : owned)
        if (c.id == 5003) {
            c.lv = 60;
            // 750 is well below the 6000 needed, so an ordinary "had over need" text would read
            // 750/6000 and could not be mistaken for the full bar the test expects.
            c.exp = 750;
        }
    return owned;
}

class CappedCompanionWindowRoad : public CompanionWindowRoad {
protected:
    CappedCompanionWindowRoad() : CompanionWindowRoad(WithACappedCompanion()) {}
};

// Checks that the capped companion swaps feeding for rebirth, and that choosing another companion
// swaps them back.
TEST_F(CappedCompanionWindowRoad, ACompanionAtItsRebirthCapShowsTheWholeBarAndTheRebirthButton) {
    OpenFromTheHud();
    ASSERT_TRUE(FramesUntil([] { return HeadOf(5003) != nullptr; })) << AllSaid();
    // Feeding is opened on the first companion before the capped one is chosen. Otherwise the
    // one-key button and the item cells might never have been shown, and finding them hidden later
    // would prove nothing.
    ASSERT_TRUE(Click(std::string(kPanel) + "Content/FeedBtn"));
    ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kPanel) + "Content/OneKeyFeedBtn"); }));
    ASSERT_TRUE(Click(HeadOf(5003)->HeadBtn->GetGameObject().Path()));
    ASSERT_TRUE(FramesUntil([] { return Model().curTovanVO && Model().curTovanVO->id == 5003; }))
        << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Said("ready for rebirth"); })) << AllSaid();
    // Level 60 needs 6000: the text reads need over need, whatever experience is had.
    EXPECT_EQ(TextAt(std::string(kPanel) + "Content/txt_level"), "60" + LocalizationText::GetText("Grade"));
    EXPECT_EQ(TextAt(std::string(kPanel) + "Content/txt_expNumTxt"), "6000/6000");
    TovanShowView& panel = *Mediator<TovanShowViewMediator>().panel();
    const float expWidth = Mediator<TovanShowViewMediator>().expWidth;
    // Guards the next comparison: with a full width of 0, an empty bar would pass as a full one.
    EXPECT_GT(expWidth, 0);
    EXPECT_FLOAT_EQ(panel.img_exp->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x,
                    expWidth);
    EXPECT_TRUE(Live(std::string(kPanel) + "Content/ReBirthBtn"));
    EXPECT_FALSE(Live(std::string(kPanel) + "Content/FeedBtn"));
    EXPECT_FALSE(Live(std::string(kPanel) + "Content/OneKeyFeedBtn"));
    for (const ItemCellView* cell : panel.itemCells) EXPECT_FALSE(cell->GetGameObject().ActiveInHierarchy());
    // Another companion brings the feed button back.
    ASSERT_TRUE(Click(HeadOf(5004)->HeadBtn->GetGameObject().Path()));
    ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kPanel) + "Content/FeedBtn"); })) << AllSaid();
    EXPECT_FALSE(Live(std::string(kPanel) + "Content/ReBirthBtn"));
    // Below the cap the text goes back to experience had over experience needed, so nothing of the
    // 6000/6000 may linger.
    EXPECT_EQ(TextAt(std::string(kPanel) + "Content/txt_expNumTxt"), "0/100");
}

class ClosedCompanionWindowRoad : public CompanionWindowRoad {
protected:
    void SetUp() override {
        // Filled before the base SetUp, because that call already enters the world and the feature
        // has to be closed by then.
        openLater.push_back({5206, 3600});
        CompanionWindowRoad::SetUp();
    }
};

// Asks for tab 0 by notification while the feature is closed: the request must end in a tip, with
// no window loaded behind it.
TEST_F(ClosedCompanionWindowRoad, TheEntryTipsTheLevelTheFeatureOpensAt) {
    Send(NotificationConstant::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{std::int32_t{0}, std::any()});
    ASSERT_TRUE(FramesUntil([&] { return Tipped("22级开启Tovan功能！"); })) << AllSaid();
    // A window could still load after the tip, so a second of frames passes before its absence is
    // checked. The log text leaves out the tab number so that it does not depend on which tab
    // would open.
    for (int i = 0; i < 10; ++i) Frame(0.1);
    EXPECT_EQ(Mediator<TovanViewMediator>().view(), nullptr);
    EXPECT_FALSE(Said("companions: the window shows"));
}

}  // namespace
}  // namespace world_road
