// The scripture panel on the manual clock: it opens on the next level to open (or the last),
// pages through the levels with the opened mark, the open button and the page dots, shows the
// conditions and the materials with their shortage marks, tests conditions before materials when
// the open button is tapped, and redraws the same level after it opened; the grade bar, the title
// widget and the panel's red point redraw themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/net/ProtocolIn.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/companions/recruit/scripture/NeedItem.h"
#include "features/companions/recruit/scripture/TovanZJMediator.h"
#include "features/companions/recruit/scripture/TxTitleInfo.h"
#include "features/companions/recruit/scripture/ZJInfoItem.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "host/widgets/UiDriver.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

namespace scripture_panel_test {
namespace {

using N = NotificationConstant;
// Ends in a slash, so a test appends a widget's name to get the address that UiDriver clicks.
constexpr const char* kPanel = "UIRoot/CanvasLayers/Game/TovanZJPanel/";
constexpr std::int32_t kPage = 106401;
constexpr std::int32_t kPoints = TovanRecruitProxy::ITEM_STATICID_LIFESOUL;

// 24 levels listed out of order; level k needs power 1000 k, chamber 1, grade 1, 50 k points and
// k pages. Career 1 gains k on each of attributes 1 to 5, any other career 100 k.
std::string Levels() {
    // The rows run from 24 down to 1, so a panel that took the table's order for the level order
    // would open on level 24. Level 3, for example, gets power 3000, the materials
    // 100011|150,106401|3, five bonuses of 3 for career 1, and PowerIndex 2400.
    std::string rows;
    for (int k = 24; k >= 1; --k) {
        const std::string n = std::to_string(k);
        const std::string lx = "1|" + n + ",2|" + n + ",3|" + n + ",4|" + n + ",5|" + n;
        const std::string wl = "1|" + std::to_string(100 * k) + ",2|0,3|0,4|0,5|0";
        rows += "<R id=\"" + n + "\" Serialnumber=\"" + n + "\" knightId=\"" + n + "\" condi1=\"" +
                std::to_string(1000 * k) + "\" condi2=\"1\" condi3=\"1\" Material=\"100011|" +
                std::to_string(50 * k) + ",106401|" + n + "\" LXattr=\"" + lx + "\" WLattr=\"" + wl +
                "\" TitlePic1=\"t" + n + "\" TitlePic2=\"badge" + n + "\" PowerIndex=\"" +
                std::to_string(800 * k) + "\"/>";
    }
    return rows;
}

// Drives the real mediator and panel over a scene stepped by hand. Tests set the models directly,
// open the panel through its notification, and read the widgets, the cursor in the recruit model,
// the tips and the captured notifications. Much of this state is static and outlives a test, so
// SetUp and TearDown both reset it.
class ScripturePanelTest : public RoleTestBase {
protected:
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleTestBase::SetUp();
        // The tables are written before a proxy or the mediator exists, so whatever reads them
        // finds these rows. The three grades cover the grade bar's branches: 100 exp gives a
        // fraction, 0 exp has nothing to divide by, and grade 3 is the last row and so the top
        // grade.
        WriteTables(
            {{"Taixuanjing", Records(Levels())},
             {"NewLVTXJ", Records(R"(<R id="1" exp="100"/><R id="2" exp="0"/><R id="3" exp="1"/>)")},
             {"NewItem", Records(R"(<R id="106401" name="太玄残页" quality="3"/>)"
                                 R"(<R id="100011" name="修为" quality="2"/>)")},
             {"Attribute", Records(R"(<R id="1" name="臂力"/><R id="2" name="悟性"/><R id="3" name="身法"/>)"
                                   R"(<R id="4" name="内息"/><R id="5" name="根骨"/>)")}});
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        PopTips::ResetForTests();
        // The sink captures this fixture, so TearDown has to reset UserLines while the fixture
        // still exists; a line logged later would otherwise be appended to a destroyed vector.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        // These are the names the tests look for in Heard(). CLOSETOVAN_ZJPANEL and
        // UPDATE_PARCEL_ITEM are sent by the tests but not asked for here.
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::START_DO_NOVICE,
                                     N::SHOW_GET_WAY_VIEW, N::OPENTOVAN_ZJPANEL});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<TovanDaoProxy>());
        capture->RegisterProxy(std::make_unique<TovanRecruitProxy>());
        capture->RegisterMediator(std::make_unique<TovanZJMediator>());
        // Career 1, chamber 1 and grade 1 meet condi2 and condi3 of all 24 levels. Power is left
        // as the one condition a test still has to meet.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        TovanDaoProxy::Current()->m_UnLockID = 1;
        model().m_TxjGradeLv = 1;
    }
    void TearDown() override {
        // Existing() may give null, since one test alone connects. Where there is a client, its
        // link is dropped before the server at the other end stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        host::UserLines::ResetForTests();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        PopTips::ResetForTests();
        RoleTestBase::TearDown();
    }

    static TovanRecruitProxy& model() { return *TovanRecruitProxy::Current(); }
    TovanZJMediator& mediator() {
        return *dynamic_cast<TovanZJMediator*>(capture->RetrieveMediator(TovanZJMediator::NAME));
    }
    // Null while the panel is closed or has not appeared yet; Open() waits on that.
    TovanZJPanel* panel() { return mediator().view(); }
    void Frame() {
        clock_.Advance(1.0 / 30);
        engine_.Step();
    }
    // Sends the open notification, then steps at most 30 frames, one second on the manual clock,
    // until the mediator has a view. One more frame lets the new components update before a test
    // reads them. After a close the view is gone, so tests call this again and use the new
    // reference.
    TovanZJPanel& Open() {
        NotifyFacade(N::OPENTOVAN_ZJPANEL);
        for (int i = 0; i < 30 && !panel(); ++i) Frame();
        EXPECT_NE(panel(), nullptr);
        Frame();
        return *panel();
    }
    // Appends straight to the bag's list and tells nobody: with the panel open, a test sends
    // UPDATE_PARCEL_ITEM itself or waits for the red point's own check. Indices count from 1, so
    // the first stack gets 1 and the second 2.
    static void Put(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = static_cast<std::int32_t>(ItemProxy::Current()->parcel_itemList.size()) + 1;
        ItemProxy::Current()->parcel_itemList.push_back(std::move(item));
    }
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // The model's cursor, counted from 0: index 5 is level 6, which the mediator holds as
    // currentID 6.
    std::int32_t Shown() const { return model().GetTaiXuanIt().GetCurrentIndex(); }
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    std::vector<std::int32_t> Novices() const {
        std::vector<std::int32_t> steps;
        for (const auto& n : capture->Heard())
            if (n.Name() == N::START_DO_NOVICE) steps.push_back(*n.BodyAs<std::int32_t>());
        return steps;
    }
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        // A socket needs real time, so the loop steps the engine and sleeps a millisecond at a
        // time under a wall-clock deadline. The callback stores its result in reported: a failed
        // connection leaves it false, and the assertion after the loop reports it at the deadline.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported);
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }

    std::unique_ptr<NotificationCapture> capture;
    std::vector<std::string> said;
    realm::GameServer server;
};

TEST_F(ScripturePanelTest, ItOpensOnTheNextLevelToOpenOrOnTheLast) {
    // The index is the smaller of the opened level and 23: with 5 opened the cursor is 5, level 6;
    // with all 24 opened there is no next level, so it stays on level 24, which carries the mark
    // and no open button.
    const struct {
        std::int32_t opened, index;
        bool confirm, openedMark;
    } cases[] = {{0, 0, true, false}, {5, 5, true, false}, {23, 23, true, false}, {24, 23, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        model().m_TxjID = c.opened;
        TovanZJPanel& view = Open();
        EXPECT_EQ(Shown(), c.index);
        EXPECT_EQ(mediator().currentID, c.index + 1);
        EXPECT_EQ(Shown(view.m_BtnConfirm), c.confirm);
        EXPECT_EQ(Shown(view.m_GoOpened), c.openedMark);
        EXPECT_EQ(Shown(view.m_BtnLeft), c.index > 0);
        EXPECT_EQ(Shown(view.m_BtnRight), c.index < 23);
        EXPECT_EQ(view.m_TxtFightValue->text, std::to_string(800 * (c.index + 1)));
        for (int k = 0; k < TovanZJPanel::kDots; ++k)
            EXPECT_FLOAT_EQ(view.m_Dots[k]->GetGameObject().GetTransform().LocalScale().x,
                            k == c.index ? 1.2f : 0.8f);
        // Closing takes effect within the call, with no frame stepped. It also makes the next
        // round open anew and work out its index from the new m_TxjID.
        NotifyFacade(N::CLOSETOVAN_ZJPANEL);
        EXPECT_EQ(panel(), nullptr);
    }
    EXPECT_EQ(Novices(), (std::vector<std::int32_t>{443, 443, 443, 443}));
    const host::Notification* navigation = nullptr;
    std::size_t closes = 0;
    for (const auto& n : capture->Heard()) {
        if (n.Name() == N::OPEN_NAVIGATION && !navigation) navigation = &n;
        closes += n.Name() == N::CLOSE_NAVIGATION;
    }
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(*navigation->BodyAs<std::string>(), "TovanZJPanel");
    EXPECT_EQ(closes, 4u);
}

TEST_F(ScripturePanelTest, PagingShowsTheOpenedLevelsAndOnlyTheNextOneCanBeOpened) {
    model().m_TxjID = 3;
    TovanZJPanel& view = Open();
    ASSERT_EQ(Shown(), 3);
    EXPECT_TRUE(Shown(view.m_BtnConfirm));
    // The opened level and one below it: the mark, "yj" on the materials, no open button.
    for (std::int32_t index : {2, 1}) {
        ASSERT_TRUE(host::UiDriver::Click(std::string(kPanel) + "m_BtnLeft").reached);
        EXPECT_EQ(Shown(), index);
        EXPECT_TRUE(Shown(view.m_GoOpened));
        EXPECT_FALSE(Shown(view.m_BtnConfirm));
        for (NeedItem* cell : view.m_NeedItems) {
            // The bag is empty here, yet no shortage is marked: an opened level's materials are
            // not weighed against the bag.
            EXPECT_EQ(cell->m_Txt->text, "yj");
            EXPECT_FALSE(Shown(cell->m_NotEnough));
        }
    }
    // Two levels beyond the opened one: neither the mark nor the open button.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(host::UiDriver::Click(std::string(kPanel) + "m_BtnRight").reached);
    EXPECT_EQ(Shown(), 4);
    EXPECT_FALSE(Shown(view.m_GoOpened));
    EXPECT_FALSE(Shown(view.m_BtnConfirm));
    // Past the first level nothing moves (the button is hidden there).
    for (int i = 0; i < 6; ++i) mediator().OnClickLeft();
    // Six calls from index 4 are two more than it takes to reach 0. The handler was called
    // directly, since there is no shown button to click at the first level.
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(Shown(view.m_BtnLeft));
}

TEST_F(ScripturePanelTest, MaterialsCountTheBagAndThePointBalanceAndAShortageOpensTheWaysToObtain) {
    // Level 1: 50 points and one page. A bag stack of 100011 is no balance.
    Put(kPoints, 500);
    Put(kPage, 1);
    // One point short of the 50, while the bag holds 500 of the same id: counting the bag would
    // leave no shortage to show.
    ResourcePointProxy::Current()->SetNumById(kPoints, 49, 49);
    TovanZJPanel& view = Open();
    NeedItem& points = *view.m_NeedItems[0];
    NeedItem& pages = *view.m_NeedItems[1];
    EXPECT_EQ(points.m_Txt->text, "red") << "the key, untranslated, of the short amount";
    EXPECT_TRUE(Shown(points.m_NotEnough));
    EXPECT_EQ(pages.m_Txt->text, "<color=#1f64f6>太玄残页\nX 1</color>");
    EXPECT_FALSE(Shown(pages.m_NotEnough));
    EXPECT_FALSE(mediator().matCondi);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPanel) + "m_NeedItems/NeedItem0/m_NotEnough").reached);
    const host::Notification& ways = capture->Heard().back();
    ASSERT_EQ(ways.Name(), N::SHOW_GET_WAY_VIEW);
    EXPECT_EQ(*ways.BodyAs<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{kPoints, 1}));
    // The balance reaches 50: a bag change redraws the shown level.
    ResourcePointProxy::Current()->SetNumById(kPoints, 50, 50);
    // The notification makes the panel weigh the materials again. The cells are reused, which is
    // why the reference taken before the redraw can still be read.
    NotifyFacade(N::UPDATE_PARCEL_ITEM);
    EXPECT_FALSE(Shown(points.m_NotEnough));
    EXPECT_TRUE(mediator().matCondi);
}

TEST_F(ScripturePanelTest, TheOpenButtonTestsTheConditionsBeforeTheMaterials) {
    Connect();
    TovanZJPanel& view = Open();
    const std::string confirm = std::string(kPanel) + "m_BtnConfirm";
    // Power below 1000 and no materials: the conditions' tip.
    ASSERT_TRUE(host::UiDriver::Click(confirm).reached);
    EXPECT_FALSE(mediator().fitCondi);
    EXPECT_EQ(view.m_Condi1->text, "zjc1condistate0");
    EXPECT_EQ(view.m_Condi2->text, "zjc2mztj");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"tmtjbmz"}));
    // The conditions hold, the materials do not.
    RoleInfoProxy::Current()->roleBaseInfo().totalPower = 1000;
    // Power 1000 is exactly what level 1 asks for, so equality meets the condition. The redraw
    // takes the new value in before the click.
    NotifyFacade(N::UPDATE_PARCEL_ITEM);
    PopTips::ResetForTests();
    ASSERT_TRUE(host::UiDriver::Click(confirm).reached);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"tmclbmz"}));
    // Both: the open request.
    ResourcePointProxy::Current()->SetNumById(kPoints, 50, 50);
    Put(kPage, 1);
    NotifyFacade(N::UPDATE_PARCEL_ITEM);
    PopTips::ResetForTests();
    ASSERT_TRUE(host::UiDriver::Click(confirm).reached);
    EXPECT_TRUE(Tips().empty());
    // One 443 from opening, then 444 for each of the three clicks: the step is raised on a refused
    // click as well.
    EXPECT_EQ(Novices(), (std::vector<std::int32_t>{443, 444, 444, 444}));
    ASSERT_TRUE(server.WaitUntil([](const std::vector<realm::Bytes>& received) { return !received.empty(); },
                                 kPatience));
    // The four leading bytes give the length of the rest, 2, high byte first. The two after them
    // are 17371, 0x43DB, low byte first, and no body follows.
    EXPECT_EQ(realm::Frame(server.Received().front()), (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0xDB, 0x43}));
}

TEST_F(ScripturePanelTest, AfterTheLevelOpensThePanelShowsTheSameLevelOpened) {
    model().m_TxjID = 2;
    TovanZJPanel& view = Open();
    ASSERT_EQ(Shown(), 2);
    // The reply is given to the model directly, without a server. With level 3 opened, a fresh
    // opening would pick index 3; the redraw must instead keep index 2, so that the player sees
    // the level just opened.
    model().OnResponseTxUp(3);
    EXPECT_EQ(Shown(), 2) << "the cursor stays";
    EXPECT_EQ(mediator().currentID, 3);
    EXPECT_TRUE(Shown(view.m_GoOpened));
    EXPECT_FALSE(Shown(view.m_BtnConfirm));
    EXPECT_EQ(said.back(), "companions: scripture level 3 opened");
    // 17370 redraws without the effect.
    said.clear();
    model().OnResponseTxInfo(3, 2, 10);
    EXPECT_EQ(std::count(said.begin(), said.end(), "companions: scripture level 3 opened"), 0);
    EXPECT_TRUE(Shown(view.m_GoOpened));
}

TEST_F(ScripturePanelTest, TheBonusesAreTheCareersAndAnyOtherCareerReadsTheLastColumn) {
    TovanZJPanel& view = Open();
    EXPECT_EQ(view.m_AttNames[0]->text, "臂力");
    EXPECT_EQ(view.m_AttValues[0]->text, "+1");
    EXPECT_EQ(view.m_AttNames[4]->text, "根骨");
    NotifyFacade(N::CLOSETOVAN_ZJPANEL);
    // Career 7 has no column of its own and falls to WLattr, 1|100 and 2|0 at level 1. The career
    // is changed while the panel is closed, so the new opening draws with it.
    RoleInfoProxy::Current()->roleBaseInfo().clan = 7;
    TovanZJPanel& other = Open();
    EXPECT_EQ(other.m_AttValues[0]->text, "+100");
    EXPECT_EQ(other.m_AttValues[1]->text, "+0");
}

TEST_F(ScripturePanelTest, TheRedPointIsAskedOnEveryFiftiethFrame) {
    TovanZJPanel& view = Open();
    EXPECT_FALSE(Shown(view.m_GoRedPoint));
    // Power, points and pages are changed without a notification, so the red point can light up
    // through the panel's own check alone.
    RoleInfoProxy::Current()->roleBaseInfo().totalPower = 1000;
    ResourcePointProxy::Current()->SetNumById(kPoints, 50, 50);
    Put(kPage, 1);
    bool lit = false;
    long long litAt = 0;
    // Sixty frames span more than one period of 50, so a check falls into the loop whatever the
    // frame count was at the start.
    for (int i = 0; i < 60 && !lit; ++i) {
        Frame();
        lit = Shown(view.m_GoRedPoint);
        litAt = host::Engine::Require().Time().frameCount;
    }
    ASSERT_TRUE(lit);
    EXPECT_EQ(litAt % TovanZJPanel::kRedPointFrames, 0);
}

TEST_F(ScripturePanelTest, TheGradeBarShowsTheGradeAndHowFullItIs) {
    host::GameObject& holder = host::GameObject::Create("GradeBar");
    // The bar stands alone, with no panel around it: the loop below changes the models, steps one
    // frame and sends nothing, so the bar has to read them itself.
    ZJInfoItem& bar = holder.AddComponent<ZJInfoItem>();
    Frame();
    const struct {
        const char* name;
        std::int32_t chamber, grade, exp;
        bool shown;
        const char* percent;
        float fill;
    } cases[] = {
        {"no chamber unlocked", 0, 1, 40, false, "", 0},
        {"a grade", 1, 1, 40, true, "40/100", 0.4f},
        {"a grade of 0 exp draws an empty bar", 1, 2, 40, true, "40/0", 0},
        {"the top grade", 1, 3, 40, true, "mj", 1},
        {"no row before the server told the grade", 1, 0, 0, true, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TovanDaoProxy::Current()->m_UnLockID = c.chamber;
        model().m_TxjGradeLv = c.grade;
        model().m_TxjExp = c.exp;
        // Cleared by hand, so that the empty text expected where the grade has no row cannot be
        // confused with the mj of the case before it.
        bar.m_TxtPercent->text.clear();
        Frame();
        EXPECT_EQ(Shown(bar.m_GoContainer), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(bar.m_TxtLv->text, std::to_string(c.grade));
        EXPECT_EQ(bar.m_TxtPercent->text, c.percent);
        // 40 of 100 fills 0.4; with 0 exp there is nothing to divide by and the bar is empty; the
        // top grade is full although its row says 1 and the exp is 40.
        EXPECT_FLOAT_EQ(bar.m_ImgBar->fillAmount, c.fill);
    }
}

TEST_F(ScripturePanelTest, TheTitleWidgetShowsOnceALevelIsOpenedAndOpensThePanel) {
    host::GameObject& holder = host::GameObject::Create("Title");
    TxTitleInfo& title = holder.AddComponent<TxTitleInfo>();
    Frame();
    EXPECT_FALSE(Shown(title.m_Container));
    model().m_TxjID = 4;
    Frame();
    EXPECT_TRUE(Shown(title.m_Container));
    PointerClickListener::Get(title.m_ImgTitle->GetGameObject()).onClick(nullptr);
    EXPECT_EQ(capture->Heard().back().Name(), N::OPENTOVAN_ZJPANEL);
}

TEST_F(ScripturePanelTest, TheShippedPanelCarriesTheGradeBar) {
    model().m_TxjGradeLv = 2;
    model().m_TxjExp = 30;
    TovanZJPanel& view = Open();
    Frame();
    ZJInfoItem* bar = view.GetGameObject().GetComponentInChildren<ZJInfoItem>(true);
    ASSERT_NE(bar, nullptr) << "the panel's template places the grade bar";
    EXPECT_TRUE(Shown(bar->m_GoContainer));
    EXPECT_EQ(bar->m_TxtLv->text, "2");
    EXPECT_EQ(bar->m_TxtPercent->text, "30/0");
}

TEST_F(ScripturePanelTest, TheHudsScriptureEntryCarriesTheTitleAndItsTapOpensThePanel) {
    // Registered before the template is instantiated, so that the template can create the widget;
    // no test code adds it here.
    TxTitleInfo::RegisterComponent();
    std::ifstream in(std::string(CLIENT_FIXTURE_DIR) + "/ui/UI/MainUI/GrowthEntrysPrefab.json");
    ASSERT_TRUE(in) << "the HUD's growth entries";
    std::stringstream text;
    text << in.rdbuf();
    host::GameObject& entries = host::Template::Parse(text.str())->Instantiate(nullptr);
    host::GameObject* entry = entries.FindChild("Group/BtnHolyBook");
    ASSERT_NE(entry, nullptr);
    entry->SetActive(true);  // as the unlock of the scripture shows it
    TxTitleInfo* title = entry->GetComponentInChildren<TxTitleInfo>(true);
    ASSERT_NE(title, nullptr) << "the scripture entry's template places the title widget";
    Frame();
    EXPECT_FALSE(Shown(title->m_Container));
    model().m_TxjID = 4;
    Frame();
    ASSERT_TRUE(Shown(title->m_Container));
    PointerClickListener::Get(title->m_ImgTitle->GetGameObject()).onClick(nullptr);
    // The same bound as in Open(), written out because here the tap, and not the test, asks for
    // the panel.
    for (int i = 0; i < 30 && !panel(); ++i) Frame();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(Shown(), 4);
}

}  // namespace
}  // namespace scripture_panel_test
