// The island practice screen on the manual clock: its opening and chamber column, a practice from
// the button through the step effect and the walk to the reward claim, the walk's table of moves on
// a board, the jackpot digits and winners, the way to the tokens, the five boxes of the big reward
// and the input mask. Requests go to a realm server on 127.0.0.1, which records them.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/companions/island/TovanDaoPracticeMessage.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/entrance/TovanDaoEntrancePanel.h"
#include "features/companions/island/practice/JackPot.h"
#include "features/companions/island/practice/RewardCell.h"
#include "features/companions/island/practice/RoomBtnView.h"
#include "features/companions/island/practice/RoomGame.h"
#include "features/companions/island/practice/TovanDaoPracticeMediator.h"
#include "features/companions/island/practice/TovanDaoPracticeView.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/UserLines.h"
#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/UiDriver.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/ForwardingListeners.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;
using Bytes = std::vector<std::uint8_t>;
using Message::TovanDaoPracticeMessage;

// Chambers 1 to 4 with the whole track (start c00, cells c01 to c17, the big reward c18), chamber 5
// with its start and four cells only.
std::string Tracks() {
    std::string rows;
    int id = 1;
    // The point id is chamber * 100 + position, so chamber 2's big reward is 218. Row ids run on
    // through all chambers and do not start again at 1.
    auto row = [&](int chamber, int position, const std::string& item, bool end) {
        rows += "<R id=\"" + std::to_string(id++) + "\" islandId=\"" + std::to_string(chamber) +
                "\" pointId=\"" + std::to_string(chamber * 100 + position) + "\" showItem=\"" + item +
                "\" drop=\"\" isEnd=\"" + (end ? "1" : "0") + "\" nextPoint=\"\"/>";
    };
    // The big reward lists three items, of which the board takes one by the player's school. The
    // start has no item, and the last cell alone is marked as the end.
    for (int chamber = 1; chamber <= 4; ++chamber)
        for (int position = 0; position <= 18; ++position)
            row(chamber, position, position == 18 ? "106001|106002|106003" : (position == 0 ? "" : "100002"),
                position == 18);
    // Five rows and none marked as the end, which is what makes the board report missing rewards
    // and a missing big reward.
    for (int position = 0; position < 5; ++position) row(5, position, "100002", false);
    return rows;
}

// The fixture joins a real client connection to a local server, so requests are checked as the
// bytes the server read. Replies are not sent by the server: the tests hand them to the decoders
// themselves through Open, Outcome and Feed.
class PracticeScreenTest : public role_screens_test::RoleScreensTest {
protected:
    static constexpr auto kNetPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleScreensTest::SetUp();
        DebugUtil::isDebug = true;
        // The log lines are part of what is tested: OpenScreen recognises a filled screen by one
        // of them. The sink captures this, so TearDown takes it out again.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        // A static that outlives the test: a chamber chosen in one test would otherwise be the one
        // shown in the next. TearDown clears it as well.
        TovanDaoEntrancePanel::SelectRoomID = 0;
        WriteTables(
            {{"KnightIslandReward", Tracks()},
             {"NewItem",
              R"(<R id="100002" name="银两" type="1" quality="2" icon="item_100002"/>)"
              R"(<R id="103020" name="银修炼符" type="1" quality="3" icon="item_103020"/>)"
              R"(<R id="103025" name="金修炼符" type="1" quality="4" icon="item_103025"/>)"
              R"(<R id="106001" name="秘籍" type="3" quality="5" icon="item_106001" bigIcon="big_106001"/>)"},
             {"SystemParam", R"(<R id="182" param="103020|103025"/><R id="360" param="10110"/>)"},
             {"GameSystem", R"(<R id="5133" name="石室修炼" openLv="1"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<QOVActivityProxy>());
                f.RegisterProxy(std::make_unique<TovanDaoPracticeProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<TovanDaoPracticeMediator>());
            },
            {N::CLOSE_TOVANDAOENTRANCE_PANEL, N::START_DO_NOVICE, N::SHOW_GET_WAY_VIEW, N::OPEN_GETBIGREWARD,
             N::TOVAND_MASK_CANCEL});
        // Clan 1 selects the first entry of the big reward, 106001, the only one of the three with
        // a NewItem row here.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        // Room for 50 items, so that a practice is not turned down for a full bag unless a test
        // lowers this.
        ItemProxy::Current()->bagNum = 50;
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // The callback holds a reference to this local, so SetUp waits below until it has been
        // called. The server is then asked too, as the client may know of the connection before
        // the server has taken it up.
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, kNetPatience));
    }
    void TearDown() override {
        // Existing() is used because it may be null: teardown should not create a network manager
        // just to abort it. The client lets go before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        host::UserLines::ResetForTests();
        TovanDaoEntrancePanel::SelectRoomID = 0;
        RoleScreensTest::TearDown();
    }

    // Time passes in frames of a thirtieth of a second; the numbered timers move with the frames,
    // as the scene controller moves them in the world.
    void Wait(double seconds) {
        // The last frame is shortened to what is left: 0.75 s is 22 full frames and one half
        // frame. The bound of 1e-9 keeps a rounding remainder from adding another frame.
        for (double left = seconds; left > 1e-9; left -= 1.0 / 30) {
            Frame(std::min(left, 1.0 / 30));
            TimerController::Instance().update();
        }
    }
    static TovanDaoPracticeProxy& Model() { return *TovanDaoPracticeProxy::Current(); }
    static TovanDaoPracticeMediator& Screen() {
        return *host::Facade::Current()->RetrieveMediator<TovanDaoPracticeMediator>(
            TovanDaoPracticeMediator::NAME);
    }
    static TovanDaoPracticeView& View() { return *Screen().view(); }
    // Calls the decoder directly, past the socket, so the effects of the message can be checked as
    // soon as this returns.
    static void Feed(void (*decoder)(ByteArray&), const Bytes& bytes) {
        ByteArray message = ByteArray::Create(bytes);
        decoder(message);
    }
    // The practice state of chambers at their points (one entry each), no unlock.
    static void Open(const std::vector<std::pair<int, int>>& points) {
        // The count takes two bytes, low byte first; the second is fixed at 0, so up to 255
        // chambers fit.
        Bytes message{static_cast<std::uint8_t>(points.size()), 0x00};
        for (const auto& [chamber, point] : points) {
            message.push_back(static_cast<std::uint8_t>(chamber));
            // The point id takes two bytes with seven bits in each, and the top bit of the first
            // says that another follows. 300 becomes 0xAC 0x02: 44 plus 2 * 128. Small ids use the
            // same two bytes, so 103 is 0xE7 0x00.
            message.push_back(static_cast<std::uint8_t>(0x80 | (point & 0x7F)));
            message.push_back(static_cast<std::uint8_t>(point >> 7));
        }
        message.push_back(0x00);
        message.push_back(0x00);
        Feed(TovanDaoPracticeMessage::GetTovanDaoInfo, message);
    }
    // The result of one practice: the chamber and the point the marker has reached, with the point
    // packed in two bytes as in Open.
    static void Outcome(int chamber, int point) {
        Feed(TovanDaoPracticeMessage::GetPracticeResult,
             {static_cast<std::uint8_t>(chamber), static_cast<std::uint8_t>(0x80 | (point & 0x7F)),
              static_cast<std::uint8_t>(point >> 7)});
    }
    void Put(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        // Each item takes the next place, counted from 1, so items put in one after another do not
        // share an index.
        item->index = static_cast<std::int32_t>(ItemProxy::Current()->parcel_itemList.size()) + 1;
        ItemProxy::Current()->parcel_itemList.push_back(std::move(item));
    }
    // Asks for the screen and waits until it has been filled.
    bool OpenScreen() {
        // The count is taken before asking, because after a first opening the view exists already
        // and would not show that this opening has been filled.
        const std::size_t shown = ShownCount();
        Say(N::OPEN_TOVAND_PRACTICE);
        return FramesUntil([&] { return ShownCount() > shown && Screen().view() != nullptr; });
    }
    std::size_t ShownCount() const {
        std::size_t count = 0;
        for (const std::string& line : said)
            count += line.find("companions: the practice screen shows") != std::string::npos ? 1 : 0;
        return count;
    }
    // The island requests the server has read, by command id, in order.
    std::vector<std::int32_t> Asked() const {
        std::vector<std::int32_t> ids;
        for (const realm::Bytes& payload : server.Received()) {
            // A payload begins with its command id, low byte first: 0xC7 0x43 is 0x43C7, or 17351.
            const std::int32_t id = payload[0] | payload[1] << 8;
            // The range keeps the island's commands and drops other traffic, so tests can compare
            // exact lists and counts.
            if (id >= ProtocolIn::CMD_KNIGHT_ISLAND_PRE && id <= ProtocolIn::CMD_KNIGHT_ISLAND_DRAW_AWARD)
                ids.push_back(id);
        }
        return ids;
    }
    // Waits for at least this many requests. Tests that need an exact number compare Asked()
    // afterwards.
    bool AskedUntil(std::size_t count) {
        return FramesUntil([&] { return Asked().size() >= count; });
    }
    bool SaidLine(const std::string& line) const {
        for (const std::string& s : said)
            if (s.find(line) != std::string::npos) return true;
        return false;
    }
    // The cell whose marker highlight shows; -1 for none.
    static int Highlighted(RoomGame& board) {
        // If several markers showed, the last would be returned; a highlight left behind on an
        // earlier cell is therefore not reported here.
        int shown = -1;
        for (std::size_t k = 0; k < board.rewardCellList.size(); ++k)
            if (board.rewardCellList[k]->Select->ActiveSelf()) shown = static_cast<int>(k);
        return shown;
    }
    static int Lit(RoomGame& board) {
        int lit = 0;
        for (host::GameObject* line : board.LineLight) lit += line->ActiveSelf() ? 1 : 0;
        return lit;
    }
    static bool Shown(host::GameObject* object) { return object->ActiveSelf(); }
    // Finds only notifications whose names were passed to MakeFacade in SetUp. The bodies come
    // back as copies, so they stay valid after heard is cleared.
    std::vector<std::any> BodiesOf(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }

    realm::GameServer server;
    std::vector<std::string> said;
};

TEST_F(PracticeScreenTest, TheScreenOpensOnlyWithChamberOneOpenAndShowsTheColumnUpToTheNextChamber) {
    Say(N::OPEN_TOVAND_PRACTICE);
    // A few frames pass so that a screen opened by mistake would have time to appear.
    Frames(5);
    EXPECT_EQ(Screen().view(), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"修炼石室未开启！"});

    // Points 100, 200 and 300 are the starts of chambers 1 to 3, so three chambers are open and
    // the fourth is the next one.
    Open({{1, 100}, {2, 100 * 2}, {3, 300}});
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(facade->Names().front(), N::CLOSE_TOVANDAOENTRANCE_PANEL);
    ASSERT_TRUE(FramesUntil([&] { return !BodiesOf(N::START_DO_NOVICE).empty(); }));
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::START_DO_NOVICE).front()), 361);
    EXPECT_EQ(Screen().nowIndex, 0) << "no chamber chosen at the entrance";
    EXPECT_EQ(Screen().silverPaiId, 103020);
    EXPECT_EQ(Screen().goldPaiId, 103025);

    // Buttons 0 to 3 show, the fourth locked; the column reaches the lower edge of button 3.
    const std::vector<RoomBtnView*> buttons = Screen().Buttons();
    ASSERT_EQ(buttons.size(), 24u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->GetGameObject().Name(), std::to_string(i));
        // Three open chambers fill buttons 0 to 2; button 3 is shown as well, as the locked next
        // chamber, and the rest stay hidden.
        EXPECT_EQ(buttons[i]->GetGameObject().ActiveSelf(), i <= 3) << i;
    }
    EXPECT_TRUE(Shown(buttons[3]->UnOpen));
    EXPECT_FALSE(Shown(buttons[3]->Open));
    EXPECT_TRUE(Shown(buttons[2]->Open));
    const glm::vec2 origin = View().ColumnOrigin();
    auto& third = buttons[3]->GetGameObject().GetOrAddComponent<host::RectTransform>();
    // Buttons lie 83 apart, so button 3 sits 249 below the column's origin.
    EXPECT_FLOAT_EQ(third.AnchoredPosition().y, origin.y - 3 * 83);
    // The distance to the button's centre plus half its height gives its lower edge, so the scroll
    // area ends there and leaves no empty space below.
    EXPECT_FLOAT_EQ(View().roomContent->GetOrAddComponent<host::RectTransform>().SizeDelta().y,
                    std::abs(third.GetTransform().LocalPosition().y) + third.Size().y / 2);
    EXPECT_TRUE(Shown(buttons[0]->Select));
    EXPECT_TRUE(buttons[0]->brown_num->GetGameObject().ActiveSelf());
    EXPECT_FALSE(buttons[1]->brown_num->GetGameObject().ActiveSelf());

    // The labels: 20 reads two, ten; 24 two, ten, four; the slots a number does not use are hidden.
    struct Label {
        std::size_t button;
        std::vector<std::string> sprites;
        std::vector<float> places;
    } labels[] = {
        {0, {"gray-1"}, {-32, 0, 32}},
        {10, {"gray-10", "gray-1"}, {-48, -16, 16, 48}},
        {19, {"gray-2", "gray-10"}, {-48, -16, 16, 48}},
        {23, {"gray-2", "gray-10", "gray-4"}, {-64, -32, 0, 32, 64}},
    };
    for (const Label& label : labels) {
        RoomBtnView& button = *buttons[label.button];
        // The label is refreshed with no chamber selected, also for buttons that are hidden at
        // this point, so that one test can cover one, two and three numerals.
        button.UpdateSelect(-1, static_cast<int>(label.button));
        host::Image* numerals[] = {button.gray_num, button.gray_num2, button.gray_num3};
        std::vector<float> places{
            button.gray_d->GetGameObject().GetOrAddComponent<host::RectTransform>().AnchoredPosition().x};
        for (std::size_t k = 0; k < 3; ++k) {
            const bool used = k < label.sprites.size();
            EXPECT_EQ(numerals[k]->GetGameObject().ActiveSelf(), used) << label.button << " slot " << k;
            // A hidden slot has no place in the row, so it is left out of the positions.
            if (!used) continue;
            EXPECT_EQ(numerals[k]->sprite.name, label.sprites[k]) << label.button;
            places.push_back(
                numerals[k]->GetGameObject().GetOrAddComponent<host::RectTransform>().AnchoredPosition().x);
        }
        places.push_back(
            button.gray_s->GetGameObject().GetOrAddComponent<host::RectTransform>().AnchoredPosition().x);
        EXPECT_EQ(places, label.places) << label.button;
        // Cutting four characters drops "gray" and keeps the number: "gray-2" turns into "-2" and
        // is expected as "brown-2".
        EXPECT_EQ(button.brown_num->sprite.name, "brown" + label.sprites[0].substr(4)) << label.button;
    }

    // Every chamber open: all 24 show and the column is 2150 high.
    std::vector<std::pair<int, int>> all;
    for (int chamber = 1; chamber <= 24; ++chamber) all.emplace_back(chamber, chamber * 100 + 1);
    Open(all);
    // Closed and opened again, because the column is checked as a new filling of the screen lays
    // it out for the changed model.
    Screen().Close();
    ASSERT_TRUE(OpenScreen());
    for (RoomBtnView* button : Screen().Buttons()) EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(View().roomContent->GetOrAddComponent<host::RectTransform>().SizeDelta().y, 2150);
}

TEST_F(PracticeScreenTest, TheEntrancesChamberIsShownAndAClosedOneTips) {
    Open({{1, 101}, {2, 201}, {3, 301}, {4, 401}, {5, 501}});
    // The entrance counts chambers from 1 and the screen from 0, so 5 here becomes nowIndex 4
    // below.
    TovanDaoEntrancePanel::SelectRoomID = 5;
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(Screen().nowIndex, 4);
    ASSERT_NE(Screen().Board(4), nullptr);
    EXPECT_TRUE(Screen().Board(4)->GetGameObject().ActiveSelf());
    EXPECT_EQ(Screen().Board(4)->GetGameObject().Name(), "4");
    EXPECT_TRUE(Logged("配置表出错了！KnightIslandReward.xml有一个石室的奖励配置少了"))
        << "chamber 5 is short";
    EXPECT_TRUE(Logged("KnightIslandReward.xml配置的最后大奖不存在"));
    ASSERT_TRUE(AskedUntil(1));
    // Opening on a chamber asks for that chamber's jackpot and sends nothing else.
    EXPECT_EQ(Asked(), std::vector<std::int32_t>{ProtocolIn::CMD_KNIGHT_ISLAND_GOLDPOOL});

    // Index 6 is chamber 7, which is not open: the player gets a tip and the board on show stays
    // as it is.
    Screen().ShowRoom(6);
    EXPECT_EQ(Tips().back(), "当前石室未开启！");
    EXPECT_EQ(Screen().nowIndex, 4);
    Screen().ShowRoom(0);
    EXPECT_EQ(Screen().nowIndex, 0);
    EXPECT_FALSE(Screen().Board(4)->GetGameObject().ActiveSelf());
    // One board shows at a time; the board left is hidden but kept.
    EXPECT_TRUE(Screen().Board(0)->GetGameObject().ActiveSelf());
    // The big reward of the player's school.
    ASSERT_NE(Screen().Board(0)->BigRewardPo, nullptr);
    EXPECT_EQ(Screen().Board(0)->BigRewardPo->id, 106001);
    EXPECT_EQ(Screen().Board(0)->rewardCellList[0]->Quality->sprite.name, "quality2");
}

TEST_F(PracticeScreenTest, APracticeWalksAfterTwoSecondsThenClaimsTheRewardAndLiftsTheMask) {
    Open({{1, 103}, {2, 201}, {3, 301}});
    Put(103020, 2);
    ASSERT_TRUE(OpenScreen());
    RoomGame& board = *Screen().Board(0);
    // A board counts from the first cell after the start: point id minus chamber * 100 minus 1. So
    // 103 is index 2, 101 is 0, the start is -1 and the big reward 17.
    EXPECT_EQ(board.nowPointIndex, 2);
    EXPECT_EQ(Highlighted(board), 2);
    // The lit lines are the stretches between the first cell and the marker, so their number
    // equals the marker's index.
    EXPECT_EQ(Lit(board), 2);
    // What the bag holds, over the one token a practice takes.
    EXPECT_EQ(View().silverCount->text, "2/1");
    EXPECT_EQ(View().goldCount->text, "0/1");

    const std::string silver = View().silverBtn->GetGameObject().Path();
    // The second Click runs only if the first one failed, since gtest evaluates the message only
    // then. A successful press is therefore sent once.
    ASSERT_TRUE(host::UiDriver::Click(silver).reached) << host::UiDriver::Click(silver).hitPath;
    EXPECT_TRUE(View().mask->GetGameObject().ActiveSelf());
    // The first request is the jackpot asked for on opening, the second the practice.
    ASSERT_TRUE(AskedUntil(2));
    // After the command id come two four-byte numbers, low byte first: chamber 1, then the silver
    // token 0x0001926C, which is 103020.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_KNIGHT_ISLAND_DRAW).back(),
              (realm::Bytes{0xC7, 0x43, 0x01, 0x00, 0x00, 0x00, 0x6C, 0x92, 0x01, 0x00}));

    // From point 2 to 5: the step of 3, then the walk from 2 s at 0.5 s a point.
    Outcome(1, 106);
    EXPECT_TRUE(SaidLine("the step effect ui_tovandao_09"));
    EXPECT_EQ(Model().Room(1)->pointId, 103) << "the model moves once the walk starts";
    Wait(1.9);
    EXPECT_EQ(Highlighted(board), 2);
    // The steps fall at 2.0, 2.5 and 3.0 s, and the checks at 2.25, 2.75 and 3.25 s, a quarter
    // second clear of each, so a frame more or less does not matter. The mask must hold through
    // the whole walk.
    struct Step {
        double after;
        int highlighted;
        int lit;
    } steps[] = {{0.35, 3, 3}, {0.5, 4, 4}, {0.5, 5, 5}};
    for (const Step& step : steps) {
        Wait(step.after);
        EXPECT_EQ(Highlighted(board), step.highlighted);
        EXPECT_EQ(Lit(board), step.lit);
        EXPECT_TRUE(View().mask->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Model().Room(1)->pointId, 106);
    const std::size_t before = Asked().size();
    // This ends at 3.75 s, past the arrival at 3.5 s: half a second after the last step the cell's
    // effect shows, the mask lifts and the reward is claimed.
    Wait(0.5);
    EXPECT_EQ(board.nowPointIndex, 5);
    EXPECT_TRUE(board.rewardCellList[5]->Effect->ActiveSelf());
    EXPECT_FALSE(View().mask->GetGameObject().ActiveSelf());
    ASSERT_TRUE(AskedUntil(before + 1));
    EXPECT_EQ(Asked().back(), ProtocolIn::CMD_KNIGHT_ISLAND_DRAW_AWARD);

    // The same point again: no step effect, the walk arrives at once.
    said.clear();
    Outcome(1, 106);
    EXPECT_FALSE(SaidLine("the step effect"));
}

TEST_F(PracticeScreenTest, ABoardWalksPointByPointAndEndsAtTheBigRewardWithTheBoxes) {
    Open({{1, 101}});
    ASSERT_TRUE(OpenScreen());
    // Waits for this request to arrive, or it could come in later and be counted as the claim of
    // the first walk.
    ASSERT_TRUE(AskedUntil(1)) << "the jackpot of the chamber shown";
    RoomGame& board = *Screen().Board(0);
    // A walk makes its first step at once and then one each half second, forwards or backwards.
    // From 5 to 3 it shows 4 at once and 3 at 0.5 s, and arrives at 1.0 s.
    struct Case {
        const char* name;
        std::int32_t from, to;
        std::vector<int> highlights;  // at once, then between the steps: at 0.75, 1.25 ... seconds
        std::vector<int> lit;
    } cases[] = {
        {"from the start to 2", -1, 2, {0, 1, 2}, {0, 1, 2}},
        {"from 5 back to 3", 5, 3, {4, 3}, {4, 3}},
        {"from 16 to the big reward", 16, 17, {-1}, {17}},
    };
    for (const Case& c : cases) {
        // Puts the board at the start of the case without a walk; nowPointIndex is what
        // PreUpdateRoom then counts from.
        board.UpdateRoom(c.from);
        board.nowPointIndex = c.from;
        facade->heard.clear();
        const std::size_t before = Asked().size();
        board.PreUpdateRoom(c.to);
        for (std::size_t i = 0; i < c.highlights.size(); ++i) {
            if (i > 0) Wait(i == 1 ? 0.75 : 0.5);
            // The big reward has no marker highlight to compare, so for that case only the lit
            // lines are checked.
            if (c.to != 17) {
                EXPECT_EQ(Highlighted(board), c.highlights[i]) << c.name << " step " << i;
            }
            EXPECT_EQ(Lit(board), c.lit[i]) << c.name << " step " << i;
        }
        // Carries each walk past its arrival, half a second after the last step. For the big
        // reward it stops at 0.6 s, still inside the second for which the effect plays.
        Wait(0.6);
        EXPECT_EQ(board.nowPointIndex, c.to) << c.name;
        if (c.to == 17) {
            EXPECT_TRUE(board.BigRewardEffect->ActiveSelf());
            EXPECT_TRUE(BodiesOf(N::OPEN_GETBIGREWARD).empty()) << "the big reward waits a second";
            Wait(1.0);
            EXPECT_FALSE(board.BigRewardEffect->ActiveSelf());
            EXPECT_EQ(BodiesOf(N::OPEN_GETBIGREWARD).size(), 1u);
            // Gives a claim sent by mistake time to reach the server before the count is compared.
            // This claim belongs to the opening of a box.
            Frames(10);
            EXPECT_EQ(Asked().size(), before) << "no claim of a cell";
            EXPECT_TRUE(View().rewardPart->ActiveSelf());
            EXPECT_FALSE(View().roomPart->ActiveSelf());
        } else {
            ASSERT_TRUE(AskedUntil(before + 1)) << c.name;
            EXPECT_EQ(Asked().back(), ProtocolIn::CMD_KNIGHT_ISLAND_DRAW_AWARD) << c.name;
        }
        // Every walk lifts the mask exactly once, also the one that ends at the big reward.
        EXPECT_EQ(BodiesOf(N::TOVAND_MASK_CANCEL).size(), 1u) << c.name;
    }

    // A press beside the boxes lands on the drag plane behind them and stops the turntable; the
    // lift lets it turn again.
    const glm::vec2 above =
        host::EventSystem::ScreenToCanvas({host::Screen::width() / 2.0f, host::Screen::height() * 0.9f});
    EXPECT_EQ(host::EventSystem::Press(above).hit, &View().plane->GetGameObject());
    EXPECT_FALSE(Screen().StartRoat);
    host::EventSystem::ReleasePressed();
    EXPECT_TRUE(Screen().StartRoat);

    // Where the model camera shows each box, front or back, the box is hit and no other.
    const host::Camera& camera = *View().modelCamera->GetComponent<host::Camera>();
    // Projects the centre of the box's collider through the model camera and turns the screen
    // point into canvas coordinates, which is what the event system takes.
    auto shown = [&](const host::GameObject& box) {
        const glm::vec3 centre = box.GetComponent<host::Collider>()->GetBounds().center;
        return host::EventSystem::ScreenToCanvas(glm::vec2(camera.WorldToScreenPoint(centre)));
    };
    for (host::GameObject* box : View().Boxes()) EXPECT_EQ(host::EventSystem::ObjectAt(shown(*box)), box);

    // Box 3, tapped where the model camera shows it: the turntable turns to 129° in 0.3 s, the box
    // opens, 17353 then 17352 go out, the tip counts down from 9 and the room part returns 9 s
    // after the opening.
    const std::size_t before = Asked().size();
    const host::UiDriver::Outcome tapped = host::UiDriver::Click(View().box3->Path());
    ASSERT_TRUE(tapped.reached) << tapped.hitPath;
    // The box index counts from 0, so box 3 is 2.
    EXPECT_EQ(Screen().boxIndex, 2);
    // At 0.2 s the turntable is still turning, and the drag plane remains until the box opens;
    // 0.15 s more go past the 0.3 s of the turn.
    Wait(0.2);
    EXPECT_TRUE(View().plane->GetGameObject().ActiveSelf()) << "not opened before the turn ends";
    Wait(0.15);
    const glm::quat turned = View().boxParent->GetTransform().Rotation();
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(turned, host::EulerToRotation(glm::vec3(0, 129, 0)))), 1, 1e-4);
    EXPECT_FALSE(View().plane->GetGameObject().ActiveSelf());
    // The marker goes back to the start when the box opens, not when the room part returns.
    EXPECT_EQ(board.nowPointIndex, -1);
    ASSERT_TRUE(AskedUntil(before + 2));
    const std::vector<std::int32_t> asked = Asked();
    // The order matters as well as the number: the reward is claimed first and the jackpot asked
    // for after it.
    EXPECT_EQ(std::vector<std::int32_t>(asked.begin() + static_cast<std::ptrdiff_t>(before), asked.end()),
              (std::vector<std::int32_t>{ProtocolIn::CMD_KNIGHT_ISLAND_DRAW_AWARD,
                                         ProtocolIn::CMD_KNIGHT_ISLAND_GOLDPOOL}));
    EXPECT_EQ(View().tipText->text, "点击任意处返回（9S）");
    EXPECT_TRUE(View().closeArea->GetGameObject().ActiveSelf());
    EXPECT_EQ(host::EventSystem::ObjectAt(shown(*View().box3)), &View().closeArea->GetGameObject())
        << "the close area lies over the whole screen";
    // The opening was about 0.05 s ago, so this reaches some 8.55 s, with the last second still
    // showing; 0.6 s more pass the 9 s.
    Wait(8.5);
    EXPECT_EQ(View().tipText->text, "点击任意处返回（1S）");
    EXPECT_TRUE(View().rewardPart->ActiveSelf());
    Wait(0.6);
    EXPECT_FALSE(View().rewardPart->ActiveSelf());
    EXPECT_TRUE(View().roomPart->ActiveSelf());
    EXPECT_FALSE(View().CountingDown());
}

TEST_F(PracticeScreenTest, FromTheBigRewardAStepCountsFromTheStartAndTheChamberOpensOnTheBoxes) {
    Open({{1, 101}, {2, 218}});
    ASSERT_TRUE(OpenScreen());
    Screen().ShowRoom(1);
    RoomGame& board = *Screen().Board(1);
    // Point 218 is position 18 of chamber 2, and 18 - 1 = 17 is the big reward.
    EXPECT_EQ(board.nowPointIndex, 17);
    EXPECT_TRUE(View().rewardPart->ActiveSelf()) << "the marker stands on the big reward";
    EXPECT_FALSE(View().roomPart->ActiveSelf());
    EXPECT_EQ(View().tipText->text, LocalizationText::GetText("气入丹田破关时，每日最多修炼100次"));
    // 17 to 3 is a step of 4.
    Outcome(2, 204);
    EXPECT_TRUE(SaidLine("walks from point -1 to 3"));
    EXPECT_TRUE(SaidLine("the step effect ui_tovandao_11"));
    // Back two from 5 to 3 and the table's other end.
    EXPECT_EQ(TovanDaoPracticeMediator::StepEffect(-2), "ui_tovandao_08");
    EXPECT_EQ(TovanDaoPracticeMediator::StepEffect(6), "ui_tovandao_15");
    EXPECT_EQ(TovanDaoPracticeMediator::StepEffect(-6), "ui_tovandao_16");
    // Neither a step beyond the table nor a step of 0 has an effect; an empty name stands for
    // none.
    EXPECT_EQ(TovanDaoPracticeMediator::StepEffect(7), "");
    EXPECT_EQ(TovanDaoPracticeMediator::StepEffect(0), "");
    // A result for a chamber without a board is ignored.
    said.clear();
    // Chamber 3 is neither open nor shown, so no board was built for it. Three seconds cover the
    // two-second delay of a walk, and both the log and the model must stay untouched.
    Outcome(3, 305);
    Wait(3);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(Model().Room(3)->pointId, 0);
}

TEST_F(PracticeScreenTest, ThePoolDigitsRunLeftwardsAndThePanelShowsTheWinnersEscaped) {
    Open({{1, 101}});
    ASSERT_TRUE(OpenScreen());
    RoomGame& board = *Screen().Board(0);
    // Three winners, the first named with markup of its own, and a pool of 120.
    const Bytes tagged{0x14, 0x00, '<', 'c', 'o', 'l', 'o', 'r', '=', 'r', 'e',
                       'd',  '>',  'x', '<', '/', 'c', 'o', 'l', 'o', 'r', '>'};
    Bytes jackpot{0x03, 0x00};
    jackpot.insert(jackpot.end(), tagged.begin(), tagged.end());
    // The first winner's name is already in, so the first piece holds just the three bytes that
    // follow it. The last piece is the pool on its own, 0x78 or 120.
    for (const Bytes& rest : {Bytes{0x07, 0x01, 0x3C}, Bytes{0x03, 0x00, 0xE7, 0x94, 0xB2, 0x02, 0x01, 0x3C},
                              Bytes{0x03, 0x00, 0xE4, 0xB9, 0x99, 0x03, 0x01, 0x3C}, Bytes{0x78}})
        jackpot.insert(jackpot.end(), rest.begin(), rest.end());
    Feed(TovanDaoPracticeMessage::GetJackpotInfo, jackpot);
    host::GameObject& button = board.JackpotBtn->GetGameObject();
    // The digits are children of the button from num onwards, so the ones added later are found
    // after it; hidden ones are passed over as not in use.
    const std::size_t first = static_cast<std::size_t>(board.num->GetGameObject().GetSiblingIndex());
    auto digits = [&] {
        std::vector<std::pair<std::string, float>> shown;
        for (std::size_t k = first; k < button.ChildCount(); ++k) {
            host::GameObject& digit = button.GetChild(k);
            if (!digit.ActiveSelf()) continue;
            shown.emplace_back(digit.GetComponent<host::Image>()->sprite.name,
                               digit.GetOrAddComponent<host::RectTransform>().AnchoredPosition().x -
                                   board.anchoredPosition.x);
        }
        return shown;
    };
    using Digits = std::vector<std::pair<std::string, float>>;
    // The ones digit stays at the original place and each higher digit goes 18 further left: 120
    // is listed as 0, 2, 1.
    EXPECT_EQ(digits(), (Digits{{"0", 0}, {"2", -18}, {"1", -36}}));

    Say(N::OPEN_JACKPOT);
    EXPECT_TRUE(View().jackPotBg->ActiveSelf());
    JackPot& panel = *View().jackPot();
    // Compared with the escaping function, and below also searched for the raw tag, so the test
    // would notice if the function itself stopped changing the text.
    EXPECT_EQ(panel.NameList[0]->text, StringUtil::EscapeRichText("<color=red>x</color>"));
    EXPECT_EQ(panel.NameList[0]->text.find("<color=red>"), std::string::npos);
    EXPECT_EQ(panel.NameList[1]->text, "甲");
    EXPECT_EQ(panel.NumList[2]->text, "3");
    std::vector<std::string> pool;
    // A dash stands for a hidden slot: the panel has five digit images and 120 uses three of them.
    for (host::Image* image : panel.NumImageList)
        pool.push_back(image->GetGameObject().ActiveSelf() ? image->sprite.name : "-");
    EXPECT_EQ(pool, (std::vector<std::string>{"0", "2", "1", "-", "-"}));

    // Then one winner and 95: the third digit goes, rows 2 and 3 hide.
    Feed(TovanDaoPracticeMessage::GetJackpotInfo,
         {0x01, 0x00, 0x03, 0x00, 0xE7, 0x94, 0xB2, 0x02, 0x01, 0x3C, 0x5F});
    // The panel is still open and follows the new message without being opened again. 95 needs two
    // digits, so the third of 120 must be hidden and not keep its old value.
    EXPECT_EQ(digits(), (Digits{{"5", 0}, {"9", -18}}));
    EXPECT_TRUE(panel.NameList[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.NameList[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.NumList[2]->GetGameObject().ActiveSelf());
    panel.CloseBtn->onClick.Invoke();
    EXPECT_FALSE(View().jackPotBg->ActiveSelf());
}

TEST_F(PracticeScreenTest, WithoutTheTokenTheWaysOpenAndTheHighlightsWaitForThemToClose) {
    Open({{1, 103}});
    ASSERT_TRUE(OpenScreen());
    RoomGame& board = *Screen().Board(0);
    ASSERT_EQ(Highlighted(board), 2);
    // No gold token has been put in the bag, so the practice turns into the way to get one.
    Screen().Practise(Screen().goldPaiId);
    ASSERT_EQ(BodiesOf(N::SHOW_GET_WAY_VIEW).size(), 1u);
    // The body is the missing item and the number needed. The extra parentheses keep the comma in
    // the template arguments from splitting the macro's arguments.
    EXPECT_EQ((std::any_cast<std::array<std::int32_t, 2>>(BodiesOf(N::SHOW_GET_WAY_VIEW)[0])),
              (std::array<std::int32_t, 2>{103025, 1}));
    EXPECT_EQ(Highlighted(board), -1);
    EXPECT_EQ(Lit(board), 0);
    // Only the display is cleared; the position is kept, and the highlights are drawn from it
    // again when the ways close.
    EXPECT_EQ(board.nowPointIndex, 2);
    EXPECT_FALSE(View().mask->GetGameObject().ActiveSelf());
    Say(N::GET_WAY_VIEW_CLOSE);
    EXPECT_EQ(Highlighted(board), 2);
    EXPECT_EQ(Lit(board), 2);

    // The day's hundred practices, and a full bag, send nothing.
    Put(103025, 1);
    QOVActivityProxy::Current()->getActivityVO(5133)->num = 100;
    Screen().Practise(Screen().goldPaiId);
    EXPECT_EQ(Tips().back(), LocalizationText::GetText("今日次数已经用完"));
    // Back below the limit, so that the bag decides: it now has one place and the token takes it.
    QOVActivityProxy::Current()->getActivityVO(5133)->num = 3;
    ItemProxy::Current()->bagNum = 1;
    Screen().Practise(Screen().goldPaiId);
    // Time for a request sent by mistake to reach the server, since the check is that none did.
    Frames(10);
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_KNIGHT_ISLAND_DRAW).empty());
}

TEST_F(PracticeScreenTest, AfterAnUnansweredPracticeTheMaskStaysUntilTheScreenIsFilledAgain) {
    Open({{1, 101}});
    Put(103020, 1);
    ASSERT_TRUE(OpenScreen());
    Screen().Practise(Screen().silverPaiId);
    ASSERT_TRUE(View().mask->GetGameObject().ActiveSelf());
    // A refusal other than 2068 raises nothing: the mask has no time-out.
    Wait(12);
    EXPECT_TRUE(View().mask->GetGameObject().ActiveSelf());
    // The day's limit (2068) lifts it.
    Say(N::TOVAND_MASK_CANCEL);
    EXPECT_FALSE(View().mask->GetGameObject().ActiveSelf());
    // The one token is enough for a second practice, because no answer has come to take it out of
    // the bag.
    Screen().Practise(Screen().silverPaiId);
    ASSERT_TRUE(View().mask->GetGameObject().ActiveSelf());
    // The mask is left up on purpose, so that the filling on the next opening is what has to clear
    // it.
    Screen().Close();
    Frames(5);
    ASSERT_TRUE(OpenScreen());
    EXPECT_FALSE(View().mask->GetGameObject().ActiveSelf());
    EXPECT_EQ(Screen().nowIndex, 0) << "the chamber is remembered";

    // A scene change closes the screen; the per-login reset builds new boards.
    Say(N::ROLE_CHANGE_SCENE);
    Frames(5);
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    // Kept for its address alone: the pointer is compared after the reset and not dereferenced.
    RoomGame* old = Screen().Board(0);
    Screen().Reset();
    // The reset drops the boards at once, and a new one is built only when the screen is opened
    // again.
    EXPECT_EQ(Screen().Board(0), nullptr);
    ASSERT_TRUE(OpenScreen());
    ASSERT_NE(Screen().Board(0), nullptr);
    EXPECT_NE(Screen().Board(0), old);
}

}  // namespace
