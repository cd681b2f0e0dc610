// The island map window on the manual clock: it opens on the search panel, the roulette runs over
// the six island cards and lands on the island found, the main panel shows that island's rewards
// and the search-again price, a pressed card shows its rewards on the detail panel; the record
// panel lists the boards with their ages and the message panel sends what was typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatVO.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/map/KnightIslandMediator.h"
#include "features/companions/island/map/Panel_Detail_KnightIslandMediator.h"
#include "features/companions/island/map/Panel_Main_KnightIsland.h"
#include "features/companions/island/map/Panel_Message_KnightIsland.h"
#include "features/companions/island/map/Panel_Record_KnightIsland.h"
#include "features/companions/island/map/Panel_Serach_KnightIslandMediator.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "role/RoleTestSupport.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;
constexpr const char* kWindow = "UIRoot/CanvasLayers/Game/KnightIslandView/";

// The fixture builds the real window from the UI fixtures and drives it by notifications and
// simulated clicks. Time moves only through Frame, so tween and delay lengths can be checked
// exactly.
class IslandMapWindowTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // Row 183 has just the base, step and cap, which is enough for the price on the main
        // panel: 100, 50 and 300.
        WriteTables({{"KnightIsland", Records(kIslands)},
                     {"NewItem", Records(R"(<R id="101" name="铜钱袋" quality="2"/>)"
                                         R"(<R id="301" name="玄铁" quality="4"/>)"
                                         R"(<R id="302" name="灵玉" quality="5"/>)")},
                     {"SystemParam", Records(R"(<R id="182" name="" param="103020|103025"/>)"
                                             R"(<R id="183" name="" param="100|50|300"/>)")}});
        // Tweens, resources and the UI manager are reached through statics and outlive a test, so
        // they are reset here before the UI root is built and again in TearDown. The resource root
        // is set after its reset.
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        // The callback writes to this fixture's list, so TearDown has to unsubscribe it before the
        // fixture goes.
        logId_ = host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            logged.push_back(message);
        });
        // Count and Last see what the capture heard, so a notification that a test asserts on
        // belongs in this list. Tests that check the size of Heard() depend on the list too: a
        // name added here can change their counts.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::KNIGHTISLAND_OPEN_SEARCH, N::KNIGHTISLAND_MAIN_RANDOM, N::KNIGHTISLAND_OPEN_DETAIL,
            N::KNIGHTISLAND_OPEN_DETAIL_ID, N::KNIGHTISLAND_CANWU_OPEN, N::OPEN_NAVIGATION,
            N::CLOSE_NAVIGATION, N::CMD_KNIGHT_ISLAND_RANDOM_ROOM_IN, N::CMD_KNIGHT_ISLAND_RERANDOM_ROOM_IN,
            N::CMD_KNIGHT_ISLAND_SEND_MESSAGE_IN, N::CHAT_VOICE_PRESSRECORD, N::CHAT_CHAT_EXTENDED_SHOW});
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<KnightIslandProxy>());
        capture->RegisterMediator(std::make_unique<KnightIslandMediator>());
        capture->RegisterMediator(std::make_unique<Panel_Serach_KnightIslandMediator>());
        capture->RegisterMediator(std::make_unique<Panel_Detail_KnightIslandMediator>());
        // The lambda reads gold at the time of the call, so a test can change the balance between
        // two clicks. Point types other than 100004 answer 0.
        seams.Set(Util_ZADSeams::Instance().getPoint,
                  [this](std::int32_t type) { return type == 100004 ? gold : 0; });
    }
    void TearDown() override {
        host::Log::Unsubscribe(logId_);
        capture.reset();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        RoleTestBase::TearDown();
    }

    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off: 0.9 s gives
    // 27 frames and 0.2 s gives 6.
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Frame();
    }
    void Frame() {
        // The clock moves before the engine steps, so that the step already sees the new time.
        clock_.Advance(1.0 / 30);
        engine_.Step();
    }
    static KnightIslandProxy& model() { return *KnightIslandProxy::Current(); }
    template <class M>
    M& Mediator() {
        // The cast result is dereferenced unchecked, so M must be one of the mediators registered
        // in SetUp under its NAME.
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }
    Panel_Serach_KnightIslandMediator& search() { return Mediator<Panel_Serach_KnightIslandMediator>(); }
    // Null until the window has been created, which Open waits for.
    KnightIslandView* window() { return Mediator<KnightIslandMediator>().view(); }
    // Raises the open notification and gives the window up to 30 frames to appear, then one more
    // frame to settle. On a second call window() is already set, so the loop ends at once and
    // showing the hidden window is left to the notification.
    KnightIslandView& Open() {
        NotifyFacade(N::KNIGHTISLAND_OPEN);
        for (int i = 0; i < 30 && !window(); ++i) Frame();
        EXPECT_NE(window(), nullptr);
        Frame();
        return *window();
    }
    std::size_t Count(const std::string& name) const {
        return static_cast<std::size_t>(
            std::count_if(capture->Heard().begin(), capture->Heard().end(),
                          [&](const host::Notification& n) { return n.Name() == name; }));
    }
    // Searches from the newest backwards. The pointer leads into the capture's own list, so read
    // it before ClearHeard or further notifications; it is null when the name was not heard.
    const host::Notification* Last(const std::string& name) const {
        for (auto it = capture->Heard().rbegin(); it != capture->Heard().rend(); ++it)
            if (it->Name() == name) return &*it;
        return nullptr;
    }
    // Counts lines that contain the text, so a test can demand that a message appears once and not
    // on every frame.
    std::size_t Logged(const std::string& part) const {
        return static_cast<std::size_t>(
            std::count_if(logged.begin(), logged.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // The cards showing their selection frame.
    std::vector<std::size_t> Selected() {
        // The results are card indices from 0, one below the island id: island 3 is card 2.
        std::vector<std::size_t> cards;
        const std::vector<host::GameObject*>& list = search().view()->List_Template;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->FindChild("Image_Select")->ActiveSelf()) cards.push_back(i);
        return cards;
    }
    static std::vector<std::string> CellNames(host::GameObject& grid) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            host::GameObject& cell = grid.GetChild(i);
            // Inactive children are skipped, so a hidden template or a hidden old cell adds no
            // name.
            if (!cell.ActiveSelf()) continue;
            names.push_back(cell.FindChild("Image_BG/Text")->GetComponent<host::Text>()->text);
        }
        return names;
    }

    // The reward lists differ in length on purpose of comparison: island 1 has one ordinary and
    // two rare items, island 5 two ordinary and one rare, so swapped grids or cells left from an
    // earlier fill would show.
    static constexpr const char* kIslands =
        R"(<R id="1" name="一岛" ordinaryReward="101" rareReward="301|302"/>)"
        R"(<R id="2" name="二岛" ordinaryReward="101" rareReward="301"/>)"
        R"(<R id="3" name="三岛" ordinaryReward="101" rareReward="301"/>)"
        R"(<R id="4" name="四岛" ordinaryReward="101" rareReward="302"/>)"
        R"(<R id="5" name="五岛" ordinaryReward="101|302" rareReward="301"/>)"
        R"(<R id="6" name="六岛" ordinaryReward="101" rareReward="302"/>)";

    std::unique_ptr<NotificationCapture> capture;
    std::vector<std::string> logged;
    std::int32_t gold = 0;
    int logId_ = 0;
};

TEST_F(IslandMapWindowTest, WithoutAnIslandTheWindowOpensOnTheSearchPanelEachTimeAndBindsItOnce) {
    // KnightIslandID is still 0 here, meaning no island has been found, and that decides which
    // panel the window opens on.
    KnightIslandView& view = Open();
    EXPECT_TRUE(view.Panel_Search->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.Panel_Main->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.Panel_Detail->ActiveSelf());
    EXPECT_EQ(Count(N::KNIGHTISLAND_OPEN_SEARCH), 1u);
    EXPECT_EQ(Count(N::OPEN_NAVIGATION), 1u);
    ASSERT_NE(search().view(), nullptr);
    ASSERT_EQ(search().view()->List_Template.size(), 6u);
    // Card 2 shows island 3's name, while its background is numbered by the card index, hence
    // BG_2.
    host::GameObject& third = *search().view()->List_Template[2];
    EXPECT_EQ(third.FindChild("Button/Text")->GetComponent<host::Text>()->text, "三岛");
    EXPECT_EQ(third.FindChild("Image_BG (1)")->GetComponent<host::Image>()->sprite.name,
              "BG_2_Scene_KnightIsland");
    EXPECT_TRUE(Selected().empty());

    ASSERT_TRUE(host::UiDriver::Click(std::string(kWindow) + "Btn_Close").reached);
    // Half a second lets the closing run out before the window is expected to be inactive.
    Frames(0.5);
    EXPECT_EQ(Count(N::CLOSE_NAVIGATION), 1u);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "hidden";
    // The address is compared: a window created anew would have another one.
    EXPECT_EQ(&Open(), &view) << "hidden, not destroyed";
    // The second opening raises the search notification again. The clicks below then find out
    // whether this second pass attached the button handlers a second time.
    EXPECT_EQ(Count(N::KNIGHTISLAND_OPEN_SEARCH), 2u);

    ASSERT_TRUE(host::UiDriver::Click(std::string(kWindow) + "Panel_Search/Btn_Main").reached);
    // A handler bound on both openings would send two requests for this one click.
    EXPECT_EQ(Count(N::CMD_KNIGHT_ISLAND_RANDOM_ROOM_IN), 1u);
    // Bound once: a card pressed raises its two detail notifications once, the panel object first.
    ASSERT_TRUE(
        host::UiDriver::Click(std::string(kWindow) + "Panel_Search/Grid/Template_KnightIsland (4)/Image_BG")
            .reached);
    EXPECT_EQ(Count(N::KNIGHTISLAND_OPEN_DETAIL), 1u);
    ASSERT_EQ(Count(N::KNIGHTISLAND_OPEN_DETAIL_ID), 1u);
    // The body is the card index and not the island id: card 4 stands for island 5.
    EXPECT_EQ(std::any_cast<std::int32_t>(Last(N::KNIGHTISLAND_OPEN_DETAIL_ID)->Body()), 4);
    EXPECT_EQ(std::any_cast<host::GameObject*>(Last(N::KNIGHTISLAND_OPEN_DETAIL)->Body()), view.Panel_Detail);
    EXPECT_TRUE(view.Panel_Detail->ActiveSelf());
}

TEST_F(IslandMapWindowTest, TheRouletteLandsOnTheCardOfTheIslandFoundAndTheMainPanelFliesItIn) {
    // The run starts five cards before the target, at (id - 1 - 5 + 6) modulo 6, and its index
    // counts on without wrapping to start + 11. Island 5 starts at 5 and ends at 16, and 16 modulo
    // 6 is 4, its card; island 6 starts at 0 and ends at 11, card 5.
    struct Case {
        std::int32_t id, start, last;
    } cases[] = {{1, 1, 12}, {5, 5, 16}, {6, 0, 11}};
    KnightIslandView& view = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared for each island, or Count and Last would still find the notifications of the
        // round before.
        capture->ClearHeard();
        // The round before ended on the main panel. The reply is ignored while the search panel is
        // hidden, so the panels are put back before it is sent.
        view.Panel_Main->GetGameObject().SetActive(false);
        view.Panel_Search->GetGameObject().SetActive(true);
        // The island must be in the model before the reply is raised, because the reply carries no
        // body and the roulette takes its target from the model.
        model().KnightIslandID = c.id;
        NotifyFacade(N::CMD_KNIGHT_ISLAND_RANDOM_ROOM_OUT);
        ASSERT_TRUE(search().BPlayAnim());
        EXPECT_EQ(search().DefaultIndex(), c.start);
        std::int32_t last = -1;
        bool everyFrameHighlights = true;
        // The 300 frames, ten seconds, are a bound that turns a roulette which never stops into a
        // failure instead of a hang.
        for (int frame = 0; frame < 300 && search().BPlayAnim(); ++frame) {
            Frame();
            // A card pressed meanwhile opens its details and leaves the run alone.
            if (frame == 20)
                search()
                    .view()
                    ->List_Template[3]
                    ->FindChild("Image_BG")
                    ->GetComponent<host::Button>()
                    ->onClick.Invoke();
            // Taken only while the roulette still runs, so last keeps the index of the final
            // running frame.
            if (search().BPlayAnim()) last = search().SelectIndex();
            // Exactly one card may carry the frame at any moment, including the frame in which the
            // run ends.
            everyFrameHighlights = everyFrameHighlights && Selected().size() == 1;
        }
        ASSERT_FALSE(search().BPlayAnim());
        EXPECT_EQ(last, c.last);
        EXPECT_TRUE(everyFrameHighlights);
        EXPECT_EQ(Selected(), std::vector<std::size_t>{static_cast<std::size_t>(c.id - 1)});
        // This is card 3, pressed at frame 20; the landing itself raises no detail notification
        // after it.
        EXPECT_EQ(std::any_cast<std::int32_t>(Last(N::KNIGHTISLAND_OPEN_DETAIL_ID)->Body()), 3);
        EXPECT_TRUE(view.Panel_Detail->ActiveSelf());
        EXPECT_FALSE(view.Panel_Search->Btn_Main->GetGameObject().ActiveSelf()) << "hidden while it runs";

        // A second later the main panel takes over, the card flying in from the landing card.
        Frames(0.9);
        // 27 frames after the end are still short of the second; the 6 frames that follow bring it
        // to 33 and past it.
        EXPECT_EQ(Count(N::KNIGHTISLAND_MAIN_RANDOM), 0u);
        Frames(0.2);
        ASSERT_EQ(Count(N::KNIGHTISLAND_MAIN_RANDOM), 1u);
        // The body is the landing card's world position, which the main panel uses as the start of
        // the flight.
        const glm::vec3 from = std::any_cast<glm::vec3>(Last(N::KNIGHTISLAND_MAIN_RANDOM)->Body());
        EXPECT_EQ(
            from,
            search().view()->List_Template[static_cast<std::size_t>(c.id - 1)]->GetTransform().Position());
        EXPECT_FALSE(view.Panel_Search->GetGameObject().ActiveSelf());
        Panel_Main_KnightIsland& main = *view.Panel_Main;
        EXPECT_TRUE(main.GetGameObject().ActiveSelf());
        EXPECT_EQ(main.id, c.id);
        host::Transform& card = main.Template_KnightIsland->GetTransform();
        // At most a few frames into the flight the card is still more than one unit from its
        // resting place; 1.1 s later it must be there.
        EXPECT_GT(glm::length(card.LocalPosition() - main.Pos_Default), 1.0f) << "on its way";
        Frames(1.1);
        EXPECT_LT(glm::length(card.LocalPosition() - main.Pos_Default), 0.01f);
    }
}

TEST_F(IslandMapWindowTest, AnIslandOutsideTheCardsDoesNotStartTheRouletteAndSaysSoOnce) {
    KnightIslandView& view = Open();
    // The six cards stand for islands 1 to 6, so 0 and 7 lie just outside either end and -1 covers
    // a negative id.
    for (const std::int32_t id : {0, 7, -1}) {
        SCOPED_TRACE(id);
        // Both records are emptied so that the count of one holds for each id on its own.
        logged.clear();
        capture->ClearHeard();
        model().KnightIslandID = id;
        NotifyFacade(N::CMD_KNIGHT_ISLAND_RANDOM_ROOM_OUT);
        // Six seconds pass, so that a late start or a late change to the main panel would be
        // noticed, as would a message repeated on every frame.
        Frames(6);
        EXPECT_FALSE(search().BPlayAnim());
        EXPECT_EQ(Logged("the roulette does not start"), 1u);
        EXPECT_EQ(Count(N::KNIGHTISLAND_MAIN_RANDOM), 0u);
        EXPECT_TRUE(Selected().empty());
        EXPECT_TRUE(view.Panel_Search->GetGameObject().ActiveSelf());
        // The search button has to stay visible, or the player could not search again after the
        // failed start.
        EXPECT_TRUE(view.Panel_Search->Btn_Main->GetGameObject().ActiveSelf());
    }
}

TEST_F(IslandMapWindowTest, TheSearchReplyDoesNothingWhileTheSearchPanelIsHidden) {
    KnightIslandView& view = Open();
    view.Panel_Search->GetGameObject().SetActive(false);
    model().KnightIslandID = 3;
    // The model already holds a valid island, so the hidden panel is the one thing that keeps the
    // roulette from starting.
    NotifyFacade(N::CMD_KNIGHT_ISLAND_RANDOM_ROOM_OUT);
    EXPECT_FALSE(search().BPlayAnim());
    // The search-again reply brings the search panel back and runs the roulette there.
    NotifyFacade(N::CMD_KNIGHT_ISLAND_RERANDOM_ROOM_OUT);
    EXPECT_TRUE(view.Panel_Search->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.Panel_Main->GetGameObject().ActiveSelf());
    EXPECT_TRUE(search().BPlayAnim());
    // Island 3 is card 2; five cards back, plus 6 to stay positive, gives 3. From there the run
    // ends at 3 + 11 = 14, and 14 modulo 6 is card 2 again.
    EXPECT_EQ(search().DefaultIndex(), 3 - 1 - 5 + 6);
}

TEST_F(IslandMapWindowTest, TheMainPanelListsOrdinaryAndRareRewardsAndTheDetailPanelRareFirst) {
    // Set before Open, since the window picks its first panel from the island in the model. One
    // search done makes the next cost 100 + 50 = 150.
    model().KnightIslandID = 1;
    model().RandomCount = 1;
    KnightIslandView& view = Open();
    EXPECT_EQ(Count(N::KNIGHTISLAND_OPEN_SEARCH), 0u) << "an island found opens on the main panel";
    Panel_Main_KnightIsland& main = *view.Panel_Main;
    ASSERT_TRUE(main.GetGameObject().ActiveSelf());
    EXPECT_EQ(main.Template_KnightIsland->FindChild("Button/Text")->GetComponent<host::Text>()->text, "一岛");
    EXPECT_EQ(main.Template_KnightIsland->FindChild("Image_BG (1)")->GetComponent<host::Image>()->sprite.name,
              "BG_0_Scene_KnightIsland");
    EXPECT_EQ(main.Text_Num->text, "150");
    EXPECT_EQ(CellNames(*main.Grid01), (std::vector<std::string>{"铜钱袋"}));
    EXPECT_EQ(CellNames(*main.Grid02), (std::vector<std::string>{"玄铁", "灵玉"}));
    EXPECT_EQ(main.List_RareID, (std::vector<std::int32_t>{301, 302}));
    EXPECT_FALSE(main.Template_Item->ActiveSelf());
    // Opened directly, the card stands at its resting place; it flies only when it comes from the
    // roulette.
    EXPECT_EQ(main.Template_KnightIsland->GetTransform().LocalPosition(), main.Pos_Default) << "no flight";

    // Filled again: the cells are rebuilt, not added to.
    main.ShowUI(5, glm::vec3(0));
    Frame();
    EXPECT_EQ(CellNames(*main.Grid01), (std::vector<std::string>{"铜钱袋", "灵玉"}));
    EXPECT_EQ(CellNames(*main.Grid02), (std::vector<std::string>{"玄铁"}));

    auto& detail = Mediator<Panel_Detail_KnightIslandMediator>();
    // The same order as a pressed card raises them: first the panel object, which gives the
    // mediator its view, then the card index to fill it. Index 0 is island 1.
    NotifyFacade(N::KNIGHTISLAND_OPEN_DETAIL, view.Panel_Detail);
    NotifyFacade(N::KNIGHTISLAND_OPEN_DETAIL_ID, std::int32_t{0});
    ASSERT_NE(detail.view(), nullptr);
    EXPECT_TRUE(view.Panel_Detail->ActiveSelf());
    // The rare items 301 and 302 come before the ordinary 101, the reverse of the main panel's two
    // grids.
    EXPECT_EQ(detail.List_ItemID, (std::vector<std::int32_t>{301, 302, 101}));
    EXPECT_EQ(CellNames(*detail.view()->Grid), (std::vector<std::string>{"玄铁", "灵玉", "铜钱袋"}));
    EXPECT_EQ(
        detail.view()->Template_KnightIsland->FindChild("Button/Text")->GetComponent<host::Text>()->text,
        "一岛");
    // Card 3 is island 4, with rare item 302 and ordinary item 101: two cells where the fill
    // before had three.
    NotifyFacade(N::KNIGHTISLAND_OPEN_DETAIL_ID, std::int32_t{3});
    Frame();
    EXPECT_EQ(CellNames(*detail.view()->Grid), (std::vector<std::string>{"灵玉", "铜钱袋"}));
    detail.view()->Btn_Close->onClick.Invoke();
    EXPECT_FALSE(view.Panel_Detail->ActiveSelf());
}

TEST_F(IslandMapWindowTest, AnIslandWithoutARowShowsAnEmptyCardAndSaysSo) {
    // Any id other than 0 counts as an island found, so the main panel opens although the
    // KnightIsland table ends at 6. mPo stays null and the fill has to manage without a row.
    model().KnightIslandID = 9;
    KnightIslandView& view = Open();
    Panel_Main_KnightIsland& main = *view.Panel_Main;
    EXPECT_TRUE(main.GetGameObject().ActiveSelf());
    EXPECT_EQ(main.mPo, nullptr);
    EXPECT_EQ(main.Template_KnightIsland->FindChild("Button/Text")->GetComponent<host::Text>()->text, "");
    EXPECT_TRUE(main.Template_KnightIsland->FindChild("Image_BG (1)")
                    ->GetComponent<host::Image>()
                    ->sprite.name.empty());
    EXPECT_TRUE(CellNames(*main.Grid01).empty());
    EXPECT_TRUE(CellNames(*main.Grid02).empty());
    EXPECT_EQ(Logged("island 9 has no row"), 1u);
}

TEST_F(IslandMapWindowTest, SearchingAgainNeedsThePriceInGoldIngotsAndEnterOpensTheComprehension) {
    model().KnightIslandID = 2;
    // Four searches put the price at 100 + 4 * 50 = 300, so 299 is one short and 300 just enough.
    model().RandomCount = 4;
    KnightIslandView& view = Open();
    const std::string main = std::string(kWindow) + "Panel_Main/";
    gold = 299;
    ASSERT_TRUE(host::UiDriver::Click(main + "Btn_Rerandom").reached);
    // Too little gold stops the request on the client, and the player gets a tip instead.
    EXPECT_EQ(Count(N::CMD_KNIGHT_ISLAND_RERANDOM_ROOM_IN), 0u);
    ASSERT_FALSE(PopTips::waiting().empty());
    EXPECT_EQ(PopTips::waiting().back().text, "元宝不足");
    gold = 300;
    ASSERT_TRUE(host::UiDriver::Click(main + "Btn_Rerandom").reached);
    EXPECT_EQ(Count(N::CMD_KNIGHT_ISLAND_RERANDOM_ROOM_IN), 1u);

    // Cleared so that Heard() holds just what the enter button raises, in order: the navigation
    // closes before the comprehension opens.
    capture->ClearHeard();
    ASSERT_TRUE(host::UiDriver::Click(main + "Btn_Enter").reached);
    ASSERT_EQ(capture->Heard().size(), 2u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::CLOSE_NAVIGATION);
    EXPECT_EQ(capture->Heard()[1].Name(), N::KNIGHTISLAND_CANWU_OPEN);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf()) << "the window stays open";
}

// Uses no fixture, as AgeText is static and needs no window.
TEST(IslandRecordAge, WholeUnitsFromJustNowToDays) {
    // Ages are cut down to whole units and switch at 60, 3600 and 86400 seconds: 3599 s is 59
    // minutes, 86399 s is 23 hours, and 200000 s, about 2.3 days, reads 2 days.
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "刚刚"},       {59, "刚刚"},        {60, "1分钟前"},  {3599, "59分钟前"},
                 {3600, "1小时前"}, {86399, "23小时前"}, {86400, "1天前"}, {200000, "2天前"}};
    for (const Case& c : cases) EXPECT_EQ(Panel_Record_KnightIsland::AgeText(c.seconds), c.text) << c.seconds;
}

TEST_F(IslandMapWindowTest, TheRecordPanelListsEachWonItemAndEachMessageWithOtherPlayersTextsEscaped) {
    KnightIslandView& view = Open();
    Panel_Record_KnightIsland& record = view.Panel_Record->GetOrAddComponent<Panel_Record_KnightIsland>();
    const auto now = static_cast<std::int32_t>(Panel_Record_KnightIsland::ConvertDateTimeToInt());
    KnightIslandProxy::Data_Prize_Board draw;
    draw.roleName = "剑<color=#ff0000>客</color>";
    // Two and a half hours back. The half hour keeps the text at 2 hours however long the test
    // itself takes.
    draw.sec = now - 2 * 3600 - 1800;
    // Three items won in one draw make three lines. The second number of each pair does not appear
    // in the text: the five of item 101 read like a single one.
    draw.List_ItemID_Num = {{301, 1}, {101, 5}, {302, 2}};
    model().List_Data_Prize_Board.push_back(draw);
    // Ten seconds old, well below the minute, so it reads as just now. The text tries to close the
    // panel's colour tag and to open a size tag of its own.
    model().List_Data_Message_Board.emplace_back(now - 10, "路人", "好运</color><size=99>");

    record.ShowView_Record();
    EXPECT_TRUE(view.Panel_Record->ActiveSelf());
    EXPECT_EQ(record.Text_Title->text, "抽奖记录");
    ASSERT_EQ(record.List_Text.size(), 3u);
    // The angle brackets inside the name turn into full-width ones, so the text shows them
    // literally, while the panel's own colour tags around the name keep working.
    const std::string name = "<color=#ff7800>剑＜color=#ff0000＞客＜/color＞</color>";
    // The items have quality 4 and 2 in the table, and their names come out in different colours.
    EXPECT_EQ(record.List_Text[0]->text,
              "<color=#1f64f6>2小时前</color>刚刚玩家" + name + "通过参悟获得了<color=#941ff7>玄铁</color>");
    EXPECT_EQ(record.List_Text[1]->text, "<color=#1f64f6>2小时前</color>刚刚玩家" + name +
                                             "通过参悟获得了<color=#108128>铜钱袋</color>");
    float height = 0;
    for (std::size_t i = 0; i < record.List_Text.size(); ++i) {
        // Lines are stacked by their real heights: each starts below the sum of the heights above
        // it, so a line that wraps pushes the later ones down instead of being overlapped.
        EXPECT_FLOAT_EQ(record.List_Text[i]->GetTransform().LocalPosition().y, record.Pos_Default.y - height)
            << i;
        height += record.List_Text[i]->PreferredHeight();
    }
    EXPECT_GT(height, 0);
    // The grid's height is the same sum, so it covers all the lines; its width stays 350.
    EXPECT_EQ(record.Grid->SizeDelta(), glm::vec2(350, height));
    EXPECT_FALSE(record.Text_Template->GetGameObject().ActiveSelf());

    record.ShowView_Message();
    Frame();
    EXPECT_EQ(record.Text_Title->text, "留言板");
    ASSERT_EQ(record.List_Text.size(), 1u) << "the earlier lines are gone";
    EXPECT_EQ(record.List_Text[0]->text,
              "<color=#1f64f6>刚刚</color>玩家<color=#ff7800>路人</color>说：好运＜/color＞＜size=99＞");
    // List_Text alone would not reveal old text objects still showing under the grid, so the
    // active children are counted too. The template sits inactive and does not count.
    std::size_t live = 0;
    for (std::size_t i = 0; i < record.Grid->GetGameObject().ChildCount(); ++i)
        live += record.Grid->GetGameObject().GetChild(i).ActiveSelf() ? 1 : 0;
    EXPECT_EQ(live, 1u);

    model().List_Data_Message_Board.clear();
    record.ShowView_Message();
    EXPECT_TRUE(record.List_Text.empty());
    // With no messages the height goes back to 0 and does not keep the size of the earlier list.
    EXPECT_EQ(record.Grid->SizeDelta(), glm::vec2(350, 0));
    ASSERT_TRUE(host::UiDriver::Click(std::string(kWindow) + "Panel_Record/Btn_Close").reached);
    EXPECT_FALSE(view.Panel_Record->ActiveSelf());
}

TEST_F(IslandMapWindowTest, TheMessagePanelSendsWhatWasTypedAndRecordsWhileTheVoiceButtonIsHeld) {
    KnightIslandView& view = Open();
    view.Panel_Message->SetActive(true);
    // The component is fetched or added here, and ShowView then puts the panel in its starting
    // state with the keyboard half showing.
    Panel_Message_KnightIsland& message = view.Panel_Message->GetOrAddComponent<Panel_Message_KnightIsland>();
    message.ShowView();
    const std::string panel = std::string(kWindow) + "Panel_Message/";
    EXPECT_TRUE(message.GO_Keyboard->ActiveSelf());
    EXPECT_FALSE(message.GO_Voice->ActiveSelf());

    capture->ClearHeard();
    ASSERT_TRUE(host::UiDriver::Click(panel + "GO_Keyboard/Btn_Send").reached);
    EXPECT_TRUE(capture->Heard().empty()) << "an empty input sends nothing";
    ASSERT_TRUE(host::UiDriver::Type(panel + "GO_Keyboard/InputField_Des", "同去寻岛").found);
    ASSERT_TRUE(host::UiDriver::Click(panel + "GO_Keyboard/Btn_Send").reached);
    ASSERT_EQ(Count(N::CMD_KNIGHT_ISLAND_SEND_MESSAGE_IN), 1u);
    EXPECT_EQ(std::any_cast<std::string>(Last(N::CMD_KNIGHT_ISLAND_SEND_MESSAGE_IN)->Body()), "同去寻岛");
    // The field is emptied after sending; as an empty input sends nothing, a second press would
    // not repeat the message.
    EXPECT_EQ(message.InputField_Des->GetText(), "");

    ASSERT_TRUE(host::UiDriver::Click(panel + "GO_Keyboard/Btn_Face").reached);
    ASSERT_EQ(Count(N::CHAT_CHAT_EXTENDED_SHOW), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(Last(N::CHAT_CHAT_EXTENDED_SHOW)->Body()), 5);

    // A value set on purpose, so that the record request below can be seen to take its channel
    // from the chat proxy.
    ChatProxy::Current()->sendChannel = 3;
    ASSERT_TRUE(host::UiDriver::Click(panel + "GO_Keyboard/Btn_Voice_Keyboard").reached);
    EXPECT_FALSE(message.GO_Keyboard->ActiveSelf());
    EXPECT_TRUE(message.GO_Voice->ActiveSelf());
    // The record must be empty before the press, as the start and the stop are read by position.
    capture->ClearHeard();
    ASSERT_TRUE(host::UiDriver::Press(panel + "GO_Voice/Btn_Voice").reached);
    // The button is held for a second: pressing raises one notification and releasing another,
    // with nothing in between.
    Frames(1);
    ASSERT_TRUE(host::UiDriver::Release(panel + "GO_Voice/Btn_Voice").found);
    ASSERT_EQ(capture->Heard().size(), 2u);
    // any_cast throws on another type, so these lines also check that both bodies are a
    // ChatRecordVo.
    const auto first = std::any_cast<ChatRecordVo>(capture->Heard()[0].Body());
    const auto second = std::any_cast<ChatRecordVo>(capture->Heard()[1].Body());
    EXPECT_FALSE(first.isStop);
    EXPECT_TRUE(second.isStop);
    EXPECT_EQ(first.channel, 3);
    EXPECT_EQ(second.receiver, 0);
    ASSERT_TRUE(host::UiDriver::Click(panel + "GO_Voice/Btn_Keyboard_Voice").reached);
    EXPECT_TRUE(message.GO_Keyboard->ActiveSelf());
    ASSERT_TRUE(host::UiDriver::Click(panel + "Btn_Close").reached);
    EXPECT_FALSE(view.Panel_Message->ActiveSelf());
}

}  // namespace
