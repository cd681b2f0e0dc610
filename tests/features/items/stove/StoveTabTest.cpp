// The stove page, its culture panel and its material purchase on the manual clock: the bag
// window hosts the page, the stove's messages drive it, and the requests it raises are heard (the
// market inquiry and the purchases also over a realm server on the loopback).

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ItemVO.h"
#include "core/wire/ByteArray.h"
#include "features/items/bag/BagPackMediator.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/CultureStoveMediator.h"
#include "features/items/stove/CultureStoveView.h"
#include "features/items/stove/StoveAddMaterial.h"
#include "features/items/stove/StoveMediator.h"
#include "features/items/stove/StoveMessage.h"
#include "features/items/stove/StovePo.h"
#include "features/items/stove/StoveProxy.h"
#include "features/items/stove/StoveView.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/StoreProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/VipProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using N = NotificationConstant;
constexpr const char* kPage = "UIRoot/CanvasLayers/Game/BagPackView/Bg/StoveView/";
// The same id is written out as text in Tables, in SystemParam row 21 and in the stove rows'
// rewards, so it has to be changed in those places too.
constexpr std::int32_t kExpItem = 105201;

// The item table's columns, named once in its first row.
constexpr const char* kItemColumns =
    R"(<R id="9999" name="" type="0" subType="0" packTab="3" quality="1" icon="" max="999" getWay="")"
    R"( useValue="0" descrip=""/>)";

std::vector<std::pair<std::int32_t, std::int32_t>> Pairs(const std::vector<StoveIDandCount>& list) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const StoveIDandCount& entry : list) pairs.emplace_back(entry.itemId, entry.itemCount);
    return pairs;
}

// The description holds a backslash and an n as two characters, for the culture panel to turn into
// a line break. The icon name is built from the id, and quality 2 and pack tab 3 are the same for
// the rows made here.
std::string ItemRow(std::int32_t id, const char* name, const char* ways, std::int32_t type = 1,
                    std::int32_t useValue = 0) {
    return "<R id=\"" + std::to_string(id) + "\" name=\"" + name + "\" type=\"" + std::to_string(type) +
           "\" subType=\"0\" packTab=\"3\" quality=\"2\" icon=\"item_" + std::to_string(id) +
           "\" max=\"999\" getWay=\"" + ways + "\" useValue=\"" + std::to_string(useValue) +
           "\" descrip=\"一行\\n二行\"/>";
}

class StoveTabTest : public role_screens_test::RoleScreensTest {
protected:
    // No facade is made here: each test calls Facade itself, after the tables are written, because
    // the currency test needs to write them again with another rule first.
    void SetUp() override {
        RoleScreensTest::SetUp();
        Tables("1");
    }
    // The text loader is static and would reach into the next test, so it is taken out here too,
    // for a test that ended early. NetMgr::Existing is asked instead of Instance so that a test
    // without a connection does not make one, and the client's side is closed before the server
    // stops.
    void TearDown() override {
        LocalizationText::loadSync = nullptr;
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        RoleScreensTest::TearDown();
    }
    // The stove's tables, the shops' rows and the materials: 201 sold in the chamber of commerce
    // (a quota of 3) and the mall, 202 whose ways read "17", 203 and 205 on the market, 204 nowhere.
    void Tables(const std::string& rule) {
        // Fifteen levels by formula: level n takes n × 100 experience, adds n × 10 percent and
        // asks for a role of level 20 + n. Level 3 thus fills at 300, and a role has to be 24 for
        // stove level 4.
        std::string levels;
        for (int lv = 1; lv <= 15; ++lv)
            levels += "<R id=\"" + std::to_string(lv) + "\" stoveExp=\"" + std::to_string(lv * 100) +
                      "\" expAdd=\"" + std::to_string(lv * 10) + "\" itemAdd=\"" + std::to_string(lv) +
                      "\" needPlayerLv=\"" + std::to_string(20 + lv) + "\"/>";
        // The rule goes into parameter 459, which decides the currency that may stand in for jade.
        // The recommended times of 10 are the openings the page allows, and the stove rows split
        // after level 40, so the reset test gets row 1.
        WriteTables(
            {{"NewItem", std::string(kItemColumns) + ItemRow(100002, "铜钱", "", 3) +
                             ItemRow(100003, "银锭", "", 3) + ItemRow(100004, "元宝", "", 3) +
                             ItemRow(100005, "玉石", "", 3) + ItemRow(201, "甲", "7|8") +
                             ItemRow(202, "乙", "17") + ItemRow(203, "丙", "10") +
                             ItemRow(204, "丁", "22|45") + ItemRow(205, "戊", "10|11|99") +
                             ItemRow(kExpItem, "熔炉精华", "3", 1, 50)},
             {"SystemParam", R"(<R id="21" param="105201"/><R id="329" param="20|60"/><R id="459" param=")" +
                                 rule + R"("/>)"},
             {"OpenSystem", R"(<R id="5283" name="熔炉" openLv="25"/>)"},
             {"GameSystem", R"(<R id="5107" name="熔炉" recommendTimes="10"/>)"},
             {"Stove", R"(<R id="1" lv="1" maxLv="40" roundAward="105201|2" resetCost="2000"/>)"
                       R"(<R id="2" lv="41" maxLv="100" roundAward="105201|4" resetCost="5000"/>)"},
             {"StoveLv", levels},
             {"CommerceShop", R"(<R id="1" itemId="201" resourceType="100003" price="20" oneTimeMaxNum="99")"
                              R"( limitType="1" limitNum="3"/>)"
                              R"(<R id="2" itemId="202" resourceType="100003" price="10" oneTimeMaxNum="99")"
                              R"( limitType="1" limitNum="99"/>)"},
             {"RmbShop", R"(<R id="7" itemId="201" resourceType="100004" price="5" oneTimeMaxNum="10")"
                         R"( limitType="1" limitNum="10" ShowConditionType="0" ShowConditionNum="0"/>)"}});
    }
    // The names in the last list are the ones Count and BodiesOf are asked for below. The default
    // level of 30 is above the stove's opening level of 25 and above the 24 that stove level 4
    // asks for.
    void Facade(std::int32_t level = 30) {
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<StoveProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<VipProxy>());
                f.RegisterProxy(std::make_unique<CommerceViewProxy>());
                f.RegisterProxy(std::make_unique<StoreProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<BagPackMediator>());
                f.RegisterMediator(std::make_unique<StoveMediator>());
                f.RegisterMediator(std::make_unique<CultureStoveMediator>());
            },
            {N::SEND_GET_STOVE_NEEDMATERAIL, N::SEND_OPEN_STOVE, N::SEND_GETREALREAWARED,
             N::SEND_STOVE_ADDEXP, N::RESET_STOVEMATERIAL_COUNT, N::SHOW_GET_WAY_VIEW, N::SHOW_CULTURESTOVE,
             N::COMMERCETOTALVIEW_SEND_BUY, N::SEND_STALL_BUY});
        RoleInfoProxy::Current()->roleBaseInfo().level = level;
        Items().bagNum = 40;
    }
    static ItemProxy& Items() { return *ItemProxy::Current(); }
    static StoveProxy& Stove() { return *StoveProxy::Current(); }
    static StoveMediator& Page() {
        return *host::Facade::Current()->RetrieveMediator<StoveMediator>(StoveMediator::NAME);
    }
    static CultureStoveMediator& Culture() {
        return *host::Facade::Current()->RetrieveMediator<CultureStoveMediator>(CultureStoveMediator::NAME);
    }
    // The view is dereferenced unchecked, so it can be used once OpenStove has returned true;
    // OpenStove itself looks at the pointer through Page().
    static StoveView& View() { return *Page().View(); }
    // The stove's state as 7053 tells it.
    void State(std::int32_t level, std::int32_t exp, std::int32_t resets, std::int32_t perRound,
               std::int32_t openings, std::int32_t isOpen) {
        StoveVO vo;
        vo.StoveLevel = level;
        vo.StoveEXP = exp;
        vo.ResetTimes = resets;
        vo.stepPerCount = perRound;
        vo.StoveCount = openings;
        vo.isOpen = isOpen;
        Stove().setStoveBase(vo);
    }
    // The stove page of the bag window, shown.
    bool OpenStove() {
        Say(N::SHOW_STOVE);
        return FramesUntil([] { return Page().View() && Page().View()->IsShown(); });
    }
    // A second call with the same index replaces the stack in that bag cell and does not add to
    // it: cell 1 with one piece of 201 and then with three holds three.
    void Hold(std::int32_t index, std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        item->packTab = 3;
        Items().UpateItem({item});
    }
    // Counts from the making of the facade on, as the list is not emptied between steps; later
    // checks in a test are therefore running totals.
    std::size_t Count(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    std::vector<std::any> BodiesOf(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }
    static bool Shown(host::Component* part) { return part && part->GetGameObject().ActiveSelf(); }
    // The reward cell whose select mark shows, or -1.
    static int Selected() {
        const std::vector<ItemCellView*> cells = View().RewardCells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            host::GameObject* mark = cells[i] ? cells[i]->GetGameObject().FindChild("Select") : nullptr;
            if (mark && mark->ActiveSelf()) return static_cast<int>(i);
        }
        return -1;
    }
    // Requests go to a realm game server on the loopback from now on.
    void Connect() {
        CommandManager::ResetForTests();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
    }
    // Waits up to 20 seconds for the wanted number of requests, then hands back what came with
    // that command, be it fewer or more, so that comparing the whole list also shows a surplus.
    // Frame puts the length back in front of the payload, to match the bytes the tests write out.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            std::chrono::seconds(20));
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    realm::GameServer server;
};

// A full round belongs to itself and not to the next one: five openings of five read as round 1,
// progress 5, and the sixth starts round 2 at progress 1. A round length of zero or below gives 0
// and 0.
TEST(StoveRounds, TheRoundCounterReadsRoundAndProgressAndAPerRoundOfNoneDividesNothing) {
    struct Case {
        std::int32_t openings, perRound, round, progress;
    };
    const Case cases[] = {{0, 5, 0, 0},   {3, 5, 1, 3}, {5, 5, 1, 5},  {6, 5, 2, 1},
                          {72, 5, 14, 2}, {7, 0, 0, 0}, {7, -2, 0, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        const auto [round, progress] = StoveMediator::RoundOf(c.openings, c.perRound);
        EXPECT_EQ(round, c.round) << c.openings << " of " << c.perRound;
        EXPECT_EQ(progress, c.progress) << c.openings << " of " << c.perRound;
    }
}

TEST_F(StoveTabTest, TheRoundCounterTextReadsRoundAndProgressAndKeepsTheMarkOfAFullRound) {
    LocalizationText::ResetForTests();
    // The loader gives one text with its three places, so the round, the progress and the round
    // length can be read back apart. The other tests run without it and see the bare keys.
    LocalizationText::loadSync = [](const std::string&, const std::string&) -> std::optional<std::string> {
        return R"(<Root><Texts><TextKey name="StoveTask"><CN>{0}/{1} of {2}</CN></TextKey></Texts></Root>)";
    };
    Facade();
    State(3, 0, 0, 5, 0, 0);
    ASSERT_TRUE(OpenStove());
    EXPECT_EQ(View().LocalizationTaskLoopCount->text, "0/0 of 5");
    struct Case {
        std::int32_t openings;
        const char* text;
        bool markKept;
    };
    for (const Case& c : {Case{3, "1/3 of 5", false}, Case{5, "1/5 of 5", true}, Case{6, "2/1 of 5", false},
                          Case{72, "14/2 of 5", false}}) {
        // The mark is lit by hand in front of each state, since what is tested is whether the
        // state leaves it: at 5 of 5 it stays, at 3, 6 and 72 it goes out.
        View().StoveSuc->GetGameObject().SetActive(true);
        State(3, 0, 0, 5, c.openings, 0);
        EXPECT_EQ(View().LocalizationTaskLoopCount->text, c.text);
        EXPECT_EQ(Shown(View().StoveSuc), c.markKept) << c.openings;
    }
    // No round length: round 0, nothing divided.
    State(3, 0, 0, 0, 7, 0);
    EXPECT_EQ(View().LocalizationTaskLoopCount->text, "0/0 of 0");
    EXPECT_FALSE(Shown(View().StoveSuc));
    LocalizationText::loadSync = nullptr;
}

TEST_F(StoveTabTest, TheLevelBarRoundMarkAndPhaseFollowTheState) {
    Facade();
    State(0, 0, 0, 5, 5, 0);
    ASSERT_TRUE(OpenStove());
    // No state yet reads level 1; five of five keeps the round mark; an idle stove pulses.
    EXPECT_EQ(View().StoveLevel->text, "1");
    EXPECT_EQ(View().LocalizationExpInfo->text, "ExpAdd10%");
    EXPECT_EQ(View().Experiecce->text, "0/100");
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Idle);
    EXPECT_TRUE(View().stovePulse.IsPlaying());
    EXPECT_EQ(View().OpenCount->text, "5/10");
    EXPECT_EQ(View().PropNum->text, "2");

    // Level 15 is the last row, so there is no next amount to count towards: the text goes and the
    // bar stands full in spite of an experience of 30 in 1500.
    State(15, 30, 0, 5, 6, 0);
    EXPECT_FALSE(Shown(View().Experiecce));
    EXPECT_FLOAT_EQ(View().ExperiecceSlider->Value(), 1);
    EXPECT_FALSE(Shown(View().StoveSuc));

    // The week's openings used up: the idle stove stands still, even with a list waiting.
    State(3, 40, 0, 5, 10, 1);
    // std::any keeps the exact pointer type, so the view goes out as a BaseUIView*; a StoveView*
    // could not be taken out as one.
    Say(N::STOVE_OPEN, static_cast<BaseUIView*>(&View()));
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Idle);
    EXPECT_FALSE(View().stovePulse.IsRunning());
    EXPECT_EQ(View().StoveAddMaterialText->text, "Activity_ywc");
    Page().BtnAddmaterialOnClick();
    EXPECT_EQ(Count(N::SEND_GET_STOVE_NEEDMATERAIL), 0u);
    EXPECT_EQ(Tips().back(), "StoveOpenNotEnough");
}

TEST_F(StoveTabTest, TheMaterialsShowOwnedOfNeededAndTheOpenButtonFollowsThem) {
    Facade();
    State(3, 40, 0, 5, 1, 0);
    ASSERT_TRUE(OpenStove());
    Hold(1, 201, 1);
    Page().BtnAddmaterialOnClick();
    EXPECT_EQ(Count(N::SEND_GET_STOVE_NEEDMATERAIL), 1u);
    EXPECT_TRUE(Page().isPlay);
    Stove().setNeedItemList({{201, 3}, {202, 2}});
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Material);
    EXPECT_FALSE(Page().isPlay);
    EXPECT_FALSE(View().CanOpen);
    // The second number is the material's place counted from 0: place 0 is 201, place 1 is 202,
    // and place 2 has nothing to show with two materials.
    host::GameObject* count = View().MaterialChild(5, 0);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<host::Text>()->text, "<color=#ca0f31>1</color><color=#17334b>/3</color>");
    EXPECT_TRUE(View().MaterialChild(4, 0)->ActiveSelf());
    EXPECT_FALSE(View().MaterialChild(1, 2)->ActiveSelf());  // no third material
    Page().BtnOPenStoveOnClick();
    EXPECT_EQ(Count(N::SEND_OPEN_STOVE), 0u);
    EXPECT_EQ(Tips().back(), "MaterialNotEnough");
    // A tap on a material asks for its ways to obtain.
    View().MaterialChild(1, 1)->GetComponent<StoveAddMaterial>()->Click();
    ASSERT_EQ(BodiesOf(N::SHOW_GET_WAY_VIEW).size(), 1u);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(BodiesOf(N::SHOW_GET_WAY_VIEW)[0]),
              (std::vector<std::int32_t>{202, 1}));

    // Cell 1 goes from one to three pieces of 201, and 202 takes cell 2. The text object fetched
    // before is read again below, so the row has to be refilled in place and not made anew.
    Hold(1, 201, 3);
    Hold(2, 202, 2);
    Frame();
    EXPECT_TRUE(View().CanOpen);
    EXPECT_TRUE(Shown(View().Effect));
    EXPECT_EQ(count->GetComponent<host::Text>()->text, "<color=#17334b>3</color><color=#17334b>/3</color>");
    Page().BtnOPenStoveOnClick();
    EXPECT_EQ(Count(N::SEND_OPEN_STOVE), 1u);

    // An empty list has nothing missing; a full bag opens nothing.
    Stove().setNeedItemList({});
    EXPECT_TRUE(View().CanOpen);
    // Two places for the two stacks held make the bag full, so the click is refused although
    // CanOpen is true, and the count stays at 1.
    Items().bagNum = 2;
    Page().BtnOPenStoveOnClick();
    EXPECT_EQ(Count(N::SEND_OPEN_STOVE), 1u);
}

TEST_F(StoveTabTest, ABagChangeWhileThePageIsHiddenOnlyRecomputesTheRedPoint) {
    Facade();
    State(3, 40, 0, 5, 1, 1);
    ASSERT_TRUE(OpenStove());
    Stove().setNeedItemList({{201, 1}});
    EXPECT_FALSE(View().CanOpen);
    Say(N::BAGPACK_OPEN);
    ASSERT_TRUE(FramesUntil([] { return !Page().View()->IsShown(); }));
    Hold(1, 201, 1);
    // The hidden page is not refilled, so CanOpen still says what it did before the piece came.
    // The red point is shown outside the page and has to follow the bag at once.
    EXPECT_FALSE(View().CanOpen);
    EXPECT_TRUE(StoveProxy::showRedPoint);
}

TEST_F(StoveTabTest, TheResetRuleAsksThePopUpOnlyInsideARoundAndWithinFiveResets) {
    Facade();
    ASSERT_TRUE(OpenStove());
    struct Case {
        std::int32_t resets, perRound, openings;
        const char* tip;  // none: the pop-up is asked
    };
    // The first two rows stand between rounds: 10 and 0 openings leave nothing over at five a
    // round. Eleven is one into a round, so the third row is refused by its five resets alone; the
    // fourth has no round length to divide by. Four resets at eleven openings pass.
    const Case cases[] = {{0, 5, 10, "CantResetMaterial"},
                          {0, 5, 0, "CantResetMaterial"},
                          {5, 5, 11, "ResetMaterialNotEnough"},
                          {0, 0, 11, "CantResetMaterial"},
                          {4, 5, 11, nullptr}};
    for (const Case& c : cases) {
        State(3, 0, c.resets, c.perRound, c.openings, 1);
        const std::size_t asked = Count(N::RESET_STOVEMATERIAL_COUNT);
        Page().BtnResetOnClick();
        if (c.tip) {
            EXPECT_EQ(Tips().back(), c.tip) << c.openings;
            EXPECT_EQ(Count(N::RESET_STOVEMATERIAL_COUNT), asked);
        } else {
            ASSERT_EQ(Count(N::RESET_STOVEMATERIAL_COUNT), asked + 1);
            const std::vector<std::any> bodies = BodiesOf(N::RESET_STOVEMATERIAL_COUNT);
            const auto* row = std::any_cast<StovePo>(&bodies.back());
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->id, 1);
        }
    }
}

TEST_F(StoveTabTest, TheRouletteLandsOnTheWonCellOfAnyCountAndTheLastSevenStepsGoSlow) {
    Facade();
    ASSERT_TRUE(OpenStove());
    struct Case {
        std::int32_t cells, won, steps;
    };
    // Twelve cells and index 4 make 41 steps; eight and index 3 make 44.
    for (const Case& c : {Case{12, 4, 41}, Case{8, 3, 44}, Case{8, 0, 41}, Case{5, 2, 38}, Case{1, 0, 37}}) {
        // Step n lights cell (n - 1) modulo the count, and the roulette ends on the first step
        // from 37 on that lights the won cell. With eight cells and index 3, step 37 lights cell
        // 4, so it goes on to step 44, where 43 modulo 8 is 3.
        View().ResetRoulette(c.cells, c.won);
        EXPECT_EQ(View().TwinkleCount, c.steps);
        EXPECT_EQ(View().Deceleration, c.steps - 7);
        EXPECT_EQ((c.steps - 1) % c.cells, c.won);
    }
    // A won place outside the list still ends the roulette.
    View().ResetRoulette(8, 9);
    EXPECT_EQ(View().TwinkleCount, 37);

    std::vector<StoveIDandCount> rewards;
    for (std::int32_t i = 0; i < 8; ++i) rewards.push_back({201 + i % 5, i + 1});
    // The won place is written first, because handing on the list moves the page to the reward
    // phase and sets the roulette going.
    Stove().StoveBaseInfo.index = 3;
    Stove().setRewardItemList(rewards);
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Reward);
    EXPECT_EQ(View().RewardCells().size(), 12u);
    EXPECT_FALSE(View().RewardCells()[8]->GetGameObject().ActiveSelf());
    ASSERT_TRUE(FramesUntil([] { return View().PlayAni; }));
    // The confirm button is ignored while the roulette runs.
    Page().BtnBackOnClick();
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Reward);
    double seconds = 0;
    while (View().PlayAni && seconds < 30) {
        Frame();
        seconds += 1.0 / 30;
    }
    EXPECT_FALSE(View().PlayAni);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(View().NowTwinkle, 44);
    // The pace turns slow once step 37 has passed: 38 waits of 0.1 s and six of 0.4 s, each a
    // frame late at most.
    EXPECT_GT(seconds, 38 * 0.1 + 6 * 0.4);
    // The bounds come to 6.2 s and about 20.5 s. The upper one takes all 44 steps at the slow pace
    // with two frames of delay each, so it leaves room for late frames but not for a roulette that
    // hangs.
    EXPECT_LT(seconds, 44 * (0.4 + 1.0 / 15));
    EXPECT_EQ(Count(N::SEND_GETREALREAWARED), 1u);
    Frames(60);
    EXPECT_EQ(Count(N::SEND_GETREALREAWARED), 1u);
    Page().BtnBackOnClick();
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Idle);

    // No rewards: the reward phase with no cell, no roulette and no claim.
    Stove().setRewardItemList({});
    Frames(60);
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Reward);
    EXPECT_FALSE(View().PlayAni);
    EXPECT_EQ(Count(N::SEND_GETREALREAWARED), 1u);
}

// Left while the rewards still fly in: the claim goes at once and no roulette follows.
TEST_F(StoveTabTest, APageLeftWhileTheRewardsFlyInClaimsOnceAndRollsNoRouletteLater) {
    Facade();
    ASSERT_TRUE(OpenStove());
    Stove().StoveBaseInfo.index = 1;
    Stove().setRewardItemList({{201, 1}, {202, 1}, {203, 1}});
    // The list has arrived and the roulette has not started. Leaving in this gap has to do two
    // things: send the claim that the roulette's end would have sent, and call off the start still
    // due.
    EXPECT_TRUE(View().RewardPending);
    EXPECT_FALSE(View().PlayAni);
    Say(N::BAGPACK_OPEN);
    ASSERT_TRUE(FramesUntil([] { return !Page().View()->IsShown(); }));
    EXPECT_EQ(Count(N::SEND_GETREALREAWARED), 1u);
    Frames(30);
    EXPECT_FALSE(View().PlayAni);
    ASSERT_TRUE(OpenStove());
    // The 400 frames are about 13 s, long enough for a whole roulette of three cells, so a start
    // left over from before would show as a second claim.
    Frames(400);
    EXPECT_EQ(Count(N::SEND_GETREALREAWARED), 1u);
}

TEST_F(StoveTabTest, TheCulturePanelShowsTheItemsDigitsAndHoldingTheFeedSendsOnePerRepeat) {
    Facade(30);
    State(3, 40, 0, 5, 1, 0);
    ASSERT_TRUE(OpenStove());
    Page().BtnCultureOnClick();
    ASSERT_EQ(Count(N::SHOW_CULTURESTOVE), 1u);
    CultureStoveView* panel = Culture().View();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Culture().propid, kExpItem);
    EXPECT_EQ(panel->StoveLevel->text, "3Parcel_Level");
    EXPECT_EQ(panel->StoveExp->text, "40/300");
    EXPECT_EQ(panel->MaterialEffect->text, "一行\n二行");
    // None in the bag: the plus mark, no digits, and a feed is refused.
    EXPECT_TRUE(Shown(panel->AddImage));
    EXPECT_FALSE(Shown(panel->Count1));
    Culture().StoveUpOnClick();
    EXPECT_EQ(Tips().back(), "N_PropNotenough");

    struct Digits {
        std::int32_t count;
        bool units, tens, hundreds;
    };
    // The panel has three digit places. Places not needed stay hidden, so 7 has no leading zeros,
    // and 1000, which does not fit, shows no digit at all.
    for (const Digits& d : {Digits{7, true, false, false}, Digits{42, true, true, false},
                            Digits{999, true, true, true}, Digits{1000, false, false, false}}) {
        Hold(5, kExpItem, d.count);
        EXPECT_FALSE(Shown(panel->AddImage)) << d.count;
        EXPECT_EQ(Shown(panel->Count1), d.units) << d.count;
        EXPECT_EQ(Shown(panel->Count2), d.tens) << d.count;
        EXPECT_EQ(Shown(panel->Count3), d.hundreds) << d.count;
    }

    // Held for 1.2 s: once on the press and at each 0.5 s repeat.
    const std::string area = std::string(kPage) + "CultureStoveView/Prop";
    ASSERT_TRUE(host::UiDriver::Press(area).reached);
    // 36 frames at 1/30 s are 1.2 s: feeds at 0, 0.5 and 1.0 s make three, and the release comes
    // before the one due at 1.5 s.
    for (int i = 0; i < 36; ++i) Frame();
    host::UiDriver::Release(area);
    Frames(30);
    EXPECT_EQ(Count(N::SEND_STOVE_ADDEXP), 3u);
    // Letting go of the feed does not tap the backdrop.
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Tips().back(), "Stove_UserProp");

    // The role below the next level's need, and the top level.
    RoleInfoProxy::Current()->roleBaseInfo().level = 23;
    Culture().StoveUpOnClick();
    EXPECT_EQ(Culture().upLevel, 24);
    EXPECT_EQ(Tips().back(), "Stove_UpLimit24Parcel_Level");
    Stove().setStoveExp(15, 0);
    // The role is still at 23 here, yet the tip is that of the top level: with no level 16 in the
    // table there is no role level to ask for.
    Culture().StoveUpOnClick();
    EXPECT_EQ(Tips().back(), "CantUpStove");
    EXPECT_EQ(Count(N::SEND_STOVE_ADDEXP), 3u);
    // The close button closes the panel.
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPage) + "CultureStoveView/Close").reached);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(StoveTabTest, TheOneKeyPlanSkipsAQuotaEqualToTheLackReadsWaysAsTextAndAsksTheMarket) {
    Facade();
    Connect();
    ResourcePointProxy::Current()->SetNumById(100003, 1000, 1000);
    ResourcePointProxy::Current()->SetNumById(100004, 100, 100);
    State(3, 40, 0, 5, 1, 1);
    ASSERT_TRUE(OpenStove());
    // Nothing is held, so the lack is the full need. The chamber of commerce takes 202, with a
    // quota of 99 above the 2 lacking; a quota has to be larger than the lack, which 201's is not.
    Stove().setNeedItemList({{201, 3}, {202, 2}, {203, 1}, {204, 4}, {205, 2}});
    Page().OneKeyAddBtnOnClick();
    // 201's quota of 3 equals its lack: the mall; "17" holds 7; 204 has no way here.
    using Plan = std::vector<std::pair<std::int32_t, std::int32_t>>;
    EXPECT_EQ(Pairs(Stove().CommerceBuyMateralList), (Plan{{202, 2}}));
    EXPECT_EQ(Pairs(Stove().MallBuyMateralList), (Plan{{201, 3}}));
    EXPECT_EQ(Pairs(Stove().StallBuyMateralList), (Plan{{203, 1}, {205, 2}}));
    EXPECT_TRUE(Shown(View().OneKeyAddMask));
    EXPECT_EQ(Requests(ProtocolIn::CMD_GET_MIN_PRICE_STALL, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x1C, 0x67, 0x1F, 0x02, 0x00,  // 203 × 1, 205 × 2
                                          0xCB, 0x00, 0x00, 0x00, 0xA3, 0x86, 0x01, 0x00,
                                          0x01, 0x00, 0x00, 0x00, 0xCD, 0x00, 0x00, 0x00,
                                          0xA3, 0x86, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00}}));

    // The market's answer: a booth of 203 at 30 silver ingots, none for 205.
    ByteArray answer = ByteArray::Create({0x02, 0x00, 0xCB, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0x00, 0x00, 0x03, 0x00, 'A',  'b',  'c',  0x01, 0x00, 0x00, 0x00,
                                          0x00, 0x08, 0x01, 0x00, 0x04, 0xCB, 0x01, 0x01, 0xA3, 0x8D, 0x06,
                                          0x1E, 0x00, 0x00, 0x00, 0x00, 0x00, 0xCD, 0x01, 0x00});
    // The answer is fed to the handler directly, not sent by the server. It holds 203 (0xCB 0x01 =
    // 75 + 128) with a booth of role 1 and one good at place 4, price 0x1E = 30, and 205 with a
    // have byte of 0.
    Message::StoveMessage::OneKeyAddResponse(answer);
    EXPECT_TRUE(Shown(View().OneKeyAddTip));
    // Two of 202 at 10 and one of 203 at 30 make the 50 of currency 100003; three of 201 at 5 make
    // the 15 of 100004. The sold-out 205 and 204, which has no way here, add nothing to the sum.
    EXPECT_EQ(View().SpendMsg->text, "补齐剩余材料，需要50银锭15元宝");
    EXPECT_TRUE(Shown(View().SpendMsg));
    EXPECT_EQ(View().LackMsg->text, "<color=#ca0f31>其中[戊]市面上已售罄！</color>");
    EXPECT_TRUE(Shown(View().LackMsg));

    host::UiDriver::Click(std::string(kPage) + "OneKeyAddTip/BG/BtnOK");
    EXPECT_FALSE(Shown(View().OneKeyAddTip));
    EXPECT_FALSE(Shown(View().OneKeyAddMask));
    ASSERT_EQ(BodiesOf(N::COMMERCETOTALVIEW_SEND_BUY).size(), 1u);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(BodiesOf(N::COMMERCETOTALVIEW_SEND_BUY)[0]),
              (std::vector<std::int32_t>{2, 2}));
    ASSERT_EQ(BodiesOf(N::SEND_STALL_BUY).size(), 1u);
    const auto stall = std::any_cast<SendBuyStallPropVO>(BodiesOf(N::SEND_STALL_BUY)[0]);
    EXPECT_EQ(stall.roleId, 1);
    EXPECT_EQ(stall.idx, 4);
    EXPECT_EQ(stall.itemId, 203);
    EXPECT_EQ(stall.quantity, 1);
    // The mall purchase: shop 0, row 7, three pieces.
    EXPECT_EQ(Requests(ProtocolIn::CMD_MALL_TRADE, 1),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x09, 0x73, 0x1F, 0x00, 0x07, 0x00, 0x00, 0x00, 0x03, 0x00}}));

    // Only the chamber of commerce to buy from: the dialog at once, no market inquiry.
    Stove().setNeedItemList({{202, 1}});
    Page().OneKeyAddBtnOnClick();
    EXPECT_TRUE(Shown(View().OneKeyAddTip));
    EXPECT_EQ(View().SpendMsg->text, "补齐剩余材料，需要10银锭");
    EXPECT_FALSE(Shown(View().LackMsg));
    Page().HideOneKeyTip();
    EXPECT_FALSE(Shown(View().OneKeyAddTip));
    Frames(30);
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_GET_MIN_PRICE_STALL).size(), 1u);

    // Everything present: nothing to add.
    Stove().setNeedItemList({});
    Page().OneKeyAddBtnOnClick();
    EXPECT_EQ(Tips().back(), "无需添加材料");
}

TEST_F(StoveTabTest, TheCurrencyCheckLetsWhatRemainsOfTheRuleCurrencyPayForJade) {
    struct Case {
        const char* rule;
        std::int32_t copper, silver, gold, jade;
        const char* tip;  // none: passes
    };
    // The need is 400 of 100004 and 100 of 100005. Rule 1 lets 100004 help out: 500 - 400 leaves
    // 100, and 40 + 100 covers the 100. Rule 0 looks to 100003: 40 + 0 falls short, 40 + 200 does
    // not. In the last row 399 misses its own 400, and 200 jade do not help.
    const Case cases[] = {{"1", 0, 0, 500, 40, nullptr},
                          {"0", 0, 0, 500, 40, "玉石不足！"},
                          {"0", 0, 200, 500, 40, nullptr},
                          {"1", 0, 0, 399, 200, "元宝不足！"}};
    for (const Case& c : cases) {
        // The facade of the row before goes first, then the tables are written with the new rule
        // and a new facade is built on them; page is fetched anew below for the same reason.
        facade.reset();
        Tables(c.rule);
        Facade();
        ResourcePointProxy& points = *ResourcePointProxy::Current();
        points.SetNumById(100003, c.silver, c.silver);
        points.SetNumById(100004, c.gold, c.gold);
        points.SetNumById(100005, c.jade, c.jade);
        StoveMediator& page = Page();
        page.needCurrency10004 = 400;
        page.needCurrency10005 = 100;
        EXPECT_EQ(page.QueryCurrency(), c.tip == nullptr) << c.rule << " " << c.silver;
        if (c.tip) {
            EXPECT_EQ(Tips().back(), c.tip);
        }
        // Copper is tested first.
        page.needCurrency10002 = 1;
        // It fails in the passing rows too, and in the last row its tip takes the place of the one
        // for 100004, which shows the order of the checks.
        EXPECT_FALSE(page.QueryCurrency());
        EXPECT_EQ(Tips().back(), "铜钱不足！");
    }
}

TEST_F(StoveTabTest, TheAutomaticFillBuysWithoutTheDialogAndOpensTheStoveOnceTheMaterialsArrive) {
    Facade();
    ResourcePointProxy::Current()->SetNumById(100004, 100, 100);
    State(3, 40, 0, 5, 1, 1);
    ASSERT_TRUE(OpenStove());
    // Without VIP function 12 the toggle turns itself off again.
    View().AutoAddToggle->SetIsOn(true);
    EXPECT_FALSE(View().AutoAddToggle->IsOn());
    EXPECT_FALSE(Page().autoAdd);
    // Set straight on the mediator, past the toggle, which turns itself off without the VIP
    // function.
    Page().autoAdd = true;
    Stove().setNeedItemList({{201, 3}});
    // The material is missing, so the open button starts the fill instead of opening. oneKeyAdd at
    // false marks this fill as automatic: no dialog, and the stove opens once the goods are there.
    Page().BtnOPenStoveOnClick();
    EXPECT_FALSE(Page().oneKeyAdd);
    EXPECT_TRUE(Shown(View().OneKeyAddMask));
    EXPECT_EQ(Count(N::SEND_OPEN_STOVE), 0u);
    // The market's answer to an inquiry of nothing: the mall purchase, no dialog.
    ByteArray none = ByteArray::Create({0x00, 0x00});
    Message::StoveMessage::OneKeyAddResponse(none);
    EXPECT_FALSE(Shown(View().OneKeyAddTip));
    EXPECT_FALSE(Shown(View().OneKeyAddMask));
    EXPECT_EQ(Page().needCurrency10004, 0);
    EXPECT_EQ(Count(N::SEND_OPEN_STOVE), 0u);
    // The pieces arrive in the bag: the stove opens by itself.
    Hold(3, 201, 3);
    // No frame runs between the arrival and this check: the bag change itself sends the opening.
    EXPECT_EQ(Count(N::SEND_OPEN_STOVE), 1u);
    // A one-key fill marked keeps it from opening by itself.
    Stove().setNeedItemList({{202, 1}});
    Page().OneKeyAddBtnOnClick();
    Hold(4, 202, 1);
    EXPECT_TRUE(View().CanOpen);
    // autoAdd is still on and the material is there; the mark set by the one-key button is what
    // holds the opening back.
    EXPECT_EQ(Count(N::SEND_OPEN_STOVE), 1u);
    // Logging out turns the automatic fill off.
    Page().Reset();
    EXPECT_FALSE(Page().autoAdd);
}

}  // namespace
