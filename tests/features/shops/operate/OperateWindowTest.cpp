// The operations events window against the realm's event desk over 127.0.0.1: the events and the
// progress the desk pushes at the role's login, the menu, the description lines, the banners it
// serves (a picture, a missing one, a page that is no picture), every kind of row, and the claim,
// purchase and exchange requests byte for byte with the progress that answers them.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <thread>

#include "OperateFixture.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/shops/operate/OperateItem.h"
#include "features/shops/operate/OperateMediator.h"
#include "features/shops/operate/OperatePageItem.h"
#include "features/shops/operate/OperateView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "realm/net/GameServer.h"
#include "realm/shops/OperateDesk.h"
#include "role/ResourcePointProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

namespace operate_test {
namespace {

using State = OperateActivityState;
using Bytes = realm::Bytes;

// Joins the real client side (NetMgr, decoders, mediator and view) to a GameServer in the same
// process. Client frames run only when a test steps the engine, through Frames or FramesUntil, so
// a test has to let frames pass before it looks for the effect of a message or a click.
class OperateWindowTest : public OperateTest {
protected:
    // The upper limit of a wait, not its length: the waits end as soon as their condition holds.
    static constexpr auto kPatience = std::chrono::seconds(20);

    void SetUp() override {
        OperateTest::SetUp();
        WriteTables({{"NewItem", Records(R"(<R id="200011" name="金创药" type="1" packTab="2" max="99"/>)"
                                         R"(<R id="105148" name="双倍经验丹" type="1" packTab="2" max="99"/>)"
                                         R"(<R id="100004" name="金锭" type="3" packTab="1" max="1"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        UIRoot::Build();
        // Both are shared by the whole process, so anything an earlier test left in them is
        // dropped before this test adds its own.
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(desk.Start(error)) << error;
        // Attached before the server starts, so no connection can arrive while the desk is not yet
        // listening.
        desk.AttachTo(server);
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        // A refused connection leaves reported false, so the wait runs out and the assertion
        // fails.
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client can learn of the connection before the server has taken it in. Waiting here
        // lets a test send from the server at once.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        const CommandManager::Registration decoders[] = {&Message::OperateMessage::RegisterDecoders};
        // The decoders must be in place before a test logs in, or the desk's pushes would find
        // nobody to read them.
        CommandManager::Instance().init(decoders);
        capture->RegisterMediator(std::make_unique<OperateMediator>());
    }
    void TearDown() override {
        // TearDown also runs when an assertion stopped SetUp early, so there may be no NetMgr yet.
        // The client's side is closed before the server stops, and the facade goes last, in the
        // base class.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        OperateTest::TearDown();
    }

    // Runs a frame before each check, so at least one frame passes even if the condition already
    // holds. The deadline uses real time because the sockets do. False means the time ran out, and
    // the caller has to check for it.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // The game clock stands still: the connection's heartbeats fall due only as the test
        // advances it.
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Moves the game clock as well, unlike FramesUntil, so timers run: 30 frames are one second of
    // game time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    // The role's login, which the desk answers with the events and the progress.
    void Login() {
        // The list raises no update, so its four events alone do not show that the progress has
        // come; the update does. A failed assertion here ends Login but not the test that called
        // it.
        NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_LOGIN));
        ASSERT_TRUE(FramesUntil([&] { return model->operateList.size() == 4 && Updates() >= 1; }));
    }
    OperateMediator& mediator() {
        return *dynamic_cast<OperateMediator*>(capture->RetrieveMediator(OperateMediator::NAME));
    }
    // Gives null if the window did not appear in time, so callers assert on the result before
    // using it.
    OperateView* Open() {
        NotifyFacade(N::OPERATE_VIEW_SHOW);
        FramesUntil([&] { return mediator().View() != nullptr; });
        Frames(2);
        return mediator().View();
    }
    // Goes by the row a cell holds now, not by its place in the list, and skips inactive cells
    // even if they still hold the row. Call it again after a redraw instead of keeping the
    // pointer, since a cell may be given another row.
    OperatePageItem* RowCell(std::int32_t gear) {
        for (DynamicInfinityItem* item : mediator().View()->m_PageList->Items()) {
            auto* cell = dynamic_cast<OperatePageItem*>(item);
            const auto row = cell ? cell->DataIf<OperateListRewardData>() : nullptr;
            if (row && row->gearId == gear && cell->GetGameObject().ActiveSelf()) return cell;
        }
        return nullptr;
    }
    // Chooses the event through its menu button, as a player would, so the mediator's own handling
    // is tested too. The two frames let the page redraw before rows are looked up.
    void SelectEvent(std::int32_t id) {
        for (DynamicInfinityItem* item : mediator().View()->m_Dl->Items()) {
            const auto event = item->DataIf<OperateListData>();
            if (!event || event->activityId != id) continue;
            Click(dynamic_cast<OperateItem*>(item)->m_Btn);
            Frames(2);
            return;
        }
        ADD_FAILURE() << "no menu cell for event " << id;
    }
    static void Click(host::Button* button) {
        ASSERT_NE(button, nullptr);
        host::PointerEventData click;
        // Calls the click listener directly, with no pointer position or hit test.
        PointerClickListener::Get(button->GetGameObject()).OnPointerClick(click);
    }
    // Reads the waiting tips without removing them, so a later call returns the earlier ones too.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // The framed requests of a command the server received, once count of them arrived.
    std::vector<Bytes> Requests(std::int32_t commandId, std::size_t count) {
        // No frames run during this wait. If it times out, the requests that did arrive are
        // returned and the caller's comparison fails.
        server.WaitUntil(
            [&](const std::vector<Bytes>& received) {
                std::size_t seen = 0;
                for (const Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            kPatience);
        std::vector<Bytes> framed;
        // The server keeps the payload without its frame; framing it again puts back the four-byte
        // length that the expected bytes begin with.
        for (const Bytes& payload : server.ReceivedWithId(commandId)) framed.push_back(realm::Frame(payload));
        return framed;
    }
    // A null widget counts as not shown.
    static bool Shown(host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

    // Declared before server so that it is destroyed after it: the server has the desk attached to
    // it.
    realm::OperateDesk desk{realm::OperateDesk::Demo()};
    realm::GameServer server;
};

TEST_F(OperateWindowTest, OpensOnTheFirstEventWithItsTextsRowsAndBanner) {
    Login();
    OperateView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(mediator().Menu().size(), 4u);
    EXPECT_EQ(mediator().activityId, 1);
    EXPECT_TRUE(mediator().Menu().front()->IsSelect);
    // The total of 60 decides the rows below: it covers 30 but not 98.
    EXPECT_EQ(view->m_DesText->text, "已累计充值<color=#FFFFFFFF>60</color>");
    EXPECT_EQ(view->m_DesText1->text, "充值越多奖励越多");
    EXPECT_TRUE(Shown(view->btnCharge));  // a recharge event
    // The recharge rows: 6 taken, 30 reached, 98 not.
    for (std::int32_t gear : {11, 13, 15}) ASSERT_NE(RowCell(gear), nullptr) << gear;
    EXPECT_TRUE(Shown(RowCell(11)->txtProgress));
    EXPECT_EQ(RowCell(11)->txtProgress->text, "已领取");
    EXPECT_FALSE(Shown(RowCell(11)->lingQuBtn));
    EXPECT_EQ(RowCell(13)->lingQuLabel->text, "领取奖励");
    EXPECT_TRUE(Shown(RowCell(13)->lingQuBtn));
    EXPECT_EQ(RowCell(15)->lingQuLabel->text, "未达成");
    EXPECT_EQ(RowCell(13)->titleText->text, "累计充值30元");
    EXPECT_EQ(RowCell(13)->listIcon.size(), 2u);  // two reward pairs
    EXPECT_FALSE(Shown(RowCell(13)->weiDaDao));
    // The menu: the event's first text, the kind's icon.
    const auto* first = dynamic_cast<OperateItem*>(view->m_Dl->Items().front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_TxtName->text, "累计充值");
    EXPECT_EQ(first->m_ImgIcon->sprite.name, "charge_selected");
    // The banner is a PNG over HTTP: it shows once downloaded.
    EXPECT_TRUE(FramesUntil([&] { return view->BannerShown(); }));

    // Closing takes some frames, and only then does the mediator give up its view.
    Click(view->m_BtnClose);
    Frames(10);
    EXPECT_EQ(mediator().View(), nullptr);
}

TEST_F(OperateWindowTest, AClaimSendsItsBytesAndTheProgressThatAnswersRedrawsTheRow) {
    Login();
    OperateView* view = Open();
    ASSERT_NE(view, nullptr);
    SelectEvent(7);
    EXPECT_EQ(mediator().activityId, 7);
    EXPECT_FALSE(Shown(view->btnCharge));
    EXPECT_EQ(view->m_DesText->text, "今日已消费<color=#FFFFFFFF>500</color>");
    for (std::int32_t gear : {71, 73, 75, 79}) ASSERT_NE(RowCell(gear), nullptr) << gear;
    EXPECT_EQ(RowCell(73)->lingQuLabel->text, "领取奖励");
    EXPECT_EQ(RowCell(79)->lingQuLabel->text, "未达成");
    EXPECT_TRUE(Shown(RowCell(71)->txtProgress));

    Click(RowCell(73)->lingQuBtn);
    // The length 0x0E is 14: two bytes of command id and three four-byte numbers, low byte first.
    // The row is named by its threshold, 0x2C 0x01 = 300, and not by its gear id 73. Unlike in the
    // pushes, the numbers are not packed.
    EXPECT_EQ(Requests(ProtocolIn::CMD_DYNOPERATING_GET_AWARD, 1),
              (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0E, 0xE2, 0x4C, 0x07, 0x00, 0x00, 0x00, 0x2C, 0x01,
                                   0x00, 0x00, 0x01, 0x00, 0x00, 0x00}}));
    // The login raised the first update, so the second one belongs to the claim's answer. The cell
    // is looked up in each frame and may be null while the list redraws.
    ASSERT_TRUE(
        FramesUntil([&] { return Updates() >= 2 && RowCell(73) && Shown(RowCell(73)->txtProgress); }));
    EXPECT_FALSE(Shown(RowCell(73)->lingQuBtn));
    // The row not reached is still claimed when pressed; the server refuses it.
    ASSERT_NE(RowCell(79), nullptr);
    Click(RowCell(79)->lingQuBtn);
    // The desk also records refused requests, so the second entry is the claim of row 79.
    ASSERT_TRUE(FramesUntil([&] { return desk.Requests().size() == 2; }));
    EXPECT_FALSE(desk.Requests().back().granted);
    // A missing banner leaves the banner hidden.
    Frames(30);
    EXPECT_FALSE(view->BannerShown());
}

TEST_F(OperateWindowTest, PurchaseRowsTellTheirPriceTimesAndShortages) {
    Login();
    // Set before the window opens, since the row writes the amount owned into its text: 20 of the
    // 60 needed.
    ResourcePointProxy::Current()->SetNumById(100004, 20, 0);
    OperateView* view = Open();
    ASSERT_NE(view, nullptr);
    SelectEvent(4);
    // A single blank prefix shows alone.
    EXPECT_EQ(view->m_DesText->text, " ");
    EXPECT_EQ(view->m_DesText1->text, "每天重置");
    OperatePageItem* sold = RowCell(42);
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(sold->txtProgress->text, "已售空");
    EXPECT_TRUE(Shown(sold->txtProgress));
    EXPECT_FALSE(Shown(sold->lingQuBtn));
    OperatePageItem* open = RowCell(41);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->lingQuLabel->text, "抢购");
    EXPECT_EQ(open->leftTime->text, "剩余 3次");
    EXPECT_EQ(open->limitTimeBuyDes->text, "目前拥有金锭:<color=#47F675FF>20/60</color>");
    // Short of the price: a tip and no request.
    Click(open->lingQuBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"您拥有的金锭不足"}));
    // The amount is checked anew at each press, and 60 against a price of 60 is enough.
    ResourcePointProxy::Current()->SetNumById(100004, 60, 0);
    Click(open->lingQuBtn);
    // Exactly one request after two presses also proves that the first press sent nothing.
    ASSERT_TRUE(FramesUntil([&] { return desk.Requests().size() == 1; }));
    // The length 0x0A is 10: the command id and two numbers. Here the row goes by its gear id,
    // 0x29 = 41, where a claim sends the threshold.
    EXPECT_EQ(Requests(ProtocolIn::CMD_DYNOPERATING_QIANGGOUORDUIHUAN, 1),
              (std::vector<Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0xE3, 0x4C, 0x04, 0x00, 0x00, 0x00, 0x29, 0x00, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return RowCell(41) && RowCell(41)->leftTime->text == "剩余 2次"; }));
    // A page that is no picture leaves the banner hidden.
    Frames(30);
    EXPECT_FALSE(view->BannerShown());
}

TEST_F(OperateWindowTest, ExchangeRowsShowGivenEqualsReceivedAndCheckTheBag) {
    Login();
    // One short of the 5 the exchange takes, which gives the "4/5" below and the refusal at the
    // press.
    bag[200011] = 4;
    OperateView* view = Open();
    ASSERT_NE(view, nullptr);
    SelectEvent(9);
    OperatePageItem* row = RowCell(91);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->btnExchange));
    EXPECT_FALSE(Shown(row->lingQuBtn));
    // One given cell, "=", one received cell.
    ASSERT_EQ(row->exchangeRoot->ChildCount(), 3u);
    EXPECT_EQ(row->exchangeRoot->GetChild(0).FindChild("Count")->GetComponent<host::Text>()->text, "4/5");
    EXPECT_EQ(row->exchangeRoot->GetChild(1).Name(), "equalSign(Clone)");
    EXPECT_EQ(row->exchangeRoot->GetChild(2).FindChild("Count")->GetComponent<host::Text>()->text, "1");
    EXPECT_EQ(row->btnExchangeTimes->text, "剩余 3次");
    Click(row->btnExchange);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"您拥有的道具数量不足"}));
    EXPECT_TRUE(desk.Requests().empty());
}

TEST_F(OperateWindowTest, RowsWithoutProgressHaveNoTimesLeftAndPressingTellsSo) {
    // The list alone, without the progress that follows a login.
    ASSERT_TRUE(server.Send(realm::OperateDesk::List(realm::OperateDesk::Demo(), 100, "http://127.0.0.1:1")));
    ASSERT_TRUE(FramesUntil([&] { return model->operateList.size() == 4; }));
    // More than enough of the currency (100 for 60) and of the item (9 for 5), so neither shortage
    // can be the reason for the refusal; only the times left, 0 without progress, can.
    ResourcePointProxy::Current()->SetNumById(100004, 100, 0);
    bag[200011] = 9;
    OperateView* view = Open();
    ASSERT_NE(view, nullptr);
    SelectEvent(4);
    OperatePageItem* buy = RowCell(41);
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(Shown(buy->lingQuBtn));
    EXPECT_FALSE(Shown(buy->txtProgress));
    EXPECT_EQ(buy->leftTime->text, "剩余 0次");
    Click(buy->lingQuBtn);
    SelectEvent(9);
    OperatePageItem* exchange = RowCell(91);
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(Shown(exchange->btnExchange));
    Click(exchange->btnExchange);
    // The two tips come from two different buttons, first the purchase and then the exchange.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"剩余次数已用完", "剩余次数已用完"}));
    EXPECT_TRUE(desk.Requests().empty());
}

TEST_F(OperateWindowTest, NoEventsOpensAnEmptyMenuAndTheCountdownEnds) {
    OperateView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(mediator().Menu().empty());
    // With no event to choose, the id stays 0 and the countdown line stays empty.
    EXPECT_EQ(mediator().activityId, 0);
    EXPECT_EQ(view->m_PageList->GetDataProvider()->size(), 0u);
    Frames(20);
    EXPECT_EQ(view->m_DesText2->text, "");
    Click(view->m_BtnClose);
    Frames(10);

    // The same mediator opens a second time, now with events, so nothing of the empty window may
    // remain.
    Login();
    view = Open();
    ASSERT_NE(view, nullptr);
    const std::int32_t end = mediator().CurData()->endTime;
    // The test sets the server's second itself. Ten frames are a third of a second, enough for the
    // line to be written again with the 59 seconds left.
    GameApp::serverSecond = end - 59;
    Frames(10);
    EXPECT_EQ(view->m_DesText2->text,
              "活动结束倒计时：<color=#FFFFFFFF>" + KitLite::GetTimeFormatDHMS(59, 15) + "</color>");
    // One second past the end, where the time left would be -1, the line changes to its closing
    // text instead of showing a negative time.
    GameApp::serverSecond = end + 1;
    Frames(10);
    EXPECT_EQ(view->m_DesText2->text, "已结束");
    // An end as far as an int32 reaches, before the clock was told, counts from the most seconds
    // an int32 holds rather than from a wrapped number.
    mediator().CurData()->endTime = std::numeric_limits<std::int32_t>::max();
    GameApp::serverSecond = 0;
    Frames(10);
    EXPECT_EQ(view->m_DesText2->text,
              OperateMediator::CountdownText(std::numeric_limits<std::int32_t>::max(), true));
}

}  // namespace
}  // namespace operate_test
