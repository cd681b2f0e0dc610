// The gold copy: its floor messages as literal bytes, the screen's floor line and roll on the
// manual clock, the win handed on, and the entry request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragonGateFixture.h"
#include "core/records/DungeonAccountData.h"
#include "core/wire/WireErrors.h"
#include "features/dungeons/goldcopy/GoldCopyUI.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"

namespace dungeons_test {
namespace {

class GoldCopyTest : public DragonGateTest {
protected:
    void SetUp() override {
        DragonGateTest::SetUp();
        capture->RegisterMediator(std::make_unique<GoldCopyMediator>());
        mediator = capture->RetrieveMediator<GoldCopyMediator>(GoldCopyMediator::NAME);
    }
    // The texts under the roll's group, in order, copies included: the settled one is the last.
    std::vector<std::pair<std::string, float>> RollTexts() const {
        std::vector<std::pair<std::string, float>> texts;
        GoldCopyUI* view = mediator->viewUI();
        if (!view || !view->cg_curAnimation) return texts;
        const host::GameObject& group = view->cg_curAnimation->GetGameObject();
        for (std::size_t i = 0; i < group.ChildCount(); ++i)
            if (const auto* text = group.GetChild(i).GetComponent<host::Text>())
                texts.emplace_back(text->text, group.GetChild(i).GetTransform().LocalPosition().y);
        return texts;
    }

    GoldCopyMediator* mediator = nullptr;
};

TEST_F(GoldCopyTest, AFloorMessageShowsTheNextFloorNumberAndFades) {
    // 20108 (8C 4E): floor 0.
    Feed({0x8C, 0x4E, 0x00});
    Frames(0.1);
    GoldCopyUI* view = mediator->viewUI();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(GoldCopyMediator::s_IsGoldCopyScene);
    EXPECT_EQ(mediator->curFloor, 1);
    EXPECT_EQ(view->txt_floorNum->text, "GoldCopy_jybtc");
    EXPECT_FLOAT_EQ(view->cg_curFloor->alpha, 1);
    EXPECT_FALSE(Shown(&view->gb_animation->GetGameObject()));
    EXPECT_EQ(view->txt_animation2->text, "Activity_tzjs");
    Frames(2.8);
    EXPECT_FLOAT_EQ(view->cg_curFloor->alpha, 1);
    Frames(0.4);
    EXPECT_LT(view->cg_curFloor->alpha, 1) << "the fade starts after three seconds";
    Frames(2.1);
    EXPECT_FLOAT_EQ(view->cg_curFloor->alpha, 0);
}

TEST_F(GoldCopyTest, AFinishedFloorRollsThroughTheNumbersAndSettlesThenCloses) {
    Feed({0x8C, 0x4E, 0x01});
    Frames(0.1);
    GoldCopyUI* view = mediator->viewUI();
    ASSERT_NE(view, nullptr);
    // 20109 (8D 4E): floor 2 finished.
    Feed({0x8D, 0x4E, 0x02});
    EXPECT_EQ(mediator->nextFloor, 3);
    EXPECT_TRUE(Shown(&view->gb_animation->GetGameObject()));
    EXPECT_FLOAT_EQ(view->txt_animation1->GetTransform().LocalPosition().y, 32);
    EXPECT_FLOAT_EQ(view->txt_animation3->GetTransform().LocalPosition().x, 50);
    // The roll starts after a second and settles after its fast and slow phases.
    Frames(1.1);
    EXPECT_EQ(mediator->curIndex, 2);
    Frames(6.0);
    const auto texts = RollTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_FLOAT_EQ(texts.back().second, -5) << "the settled copy rests at y -5";
    EXPECT_EQ(view->txt_animation4->text, "GoldCopy_dc");
    EXPECT_FALSE(view->IsInvoking("FastAnimation") || view->IsInvoking("SlowAnimation"));
    // Three seconds later the roll fades over one, and the screen closes.
    EXPECT_EQ(HeardOf(N::ACTIVITY_GOLDCOPY_CLOSE_UI), 0u);
    Frames(3.5);
    EXPECT_EQ(HeardOf(N::ACTIVITY_GOLDCOPY_CLOSE_UI), 1u);
    EXPECT_EQ(mediator->viewUI(), nullptr);
    EXPECT_FALSE(GoldCopyMediator::s_IsGoldCopyScene);
}

// A floor no tower has (negative, or as high as a varint holds) is refused by the decoder: the
// screen keeps its floor and no roll starts.
TEST_F(GoldCopyTest, AFloorOutsideTheTowerIsRefusedAndChangesNothing) {
    Feed({0x8C, 0x4E, 0x01});
    Frames(0.1);
    ASSERT_NE(mediator->viewUI(), nullptr);
    capture->ClearHeard();
    const std::vector<std::vector<std::uint8_t>> refused = {
        {0x8D, 0x4E, 0xFF, 0xFF, 0xFF, 0xFF, 0x07},  // 20109, floor 0x7fffffff
        {0x8D, 0x4E, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},  // 20109, floor -1
        {0x8C, 0x4E, 0x80, 0x80, 0x80, 0x80, 0x08},  // 20108, floor -0x80000000
    };
    for (const std::vector<std::uint8_t>& bytes : refused) {
        EXPECT_THROW(FeedMessage(table, bytes), WireFormatError);
        EXPECT_EQ(mediator->curFloor, 2);
        EXPECT_EQ(mediator->nextFloor, 0);
        EXPECT_TRUE(capture->Heard().empty());
    }
}

TEST_F(GoldCopyTest, AWinDuringTheScreenRollsToTheClosingTextAndHandsTheRecordOn) {
    dungeons->SetDungeonID(9120);
    Feed({0x8C, 0x4E, 0x01});
    Frames(0.1);
    Feed({0x8D, 0x4E, 0x02});
    Frames(11);
    ASSERT_EQ(mediator->viewUI(), nullptr);
    // The next floor's message opens the screen again; the dungeon is then won (20101, 85 4E:
    // dungeon 9120 (A0 47), win 1, no award, time 30).
    Feed({0x8C, 0x4E, 0x03});
    Frames(0.1);
    ASSERT_NE(mediator->viewUI(), nullptr);
    capture->ClearHeard();
    Feed({0x85, 0x4E, 0xA0, 0x47, 0x01, 0x00, 0x00, 0x1E});
    EXPECT_EQ(HeardOf(N::ACTIVITY_GOLDCOPY_WIN), 1u);
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE), 0u) << "the gold copy holds the win";
    EXPECT_TRUE(mediator->isEnd);
    EXPECT_EQ(mediator->nextFloor, 5);
    Frames(7.1);
    const auto texts = RollTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().first, "Activity_tzjs");
    EXPECT_FLOAT_EQ(texts.back().second, -5);
    Frames(3.5);
    EXPECT_EQ(HeardOf(N::ACTIVITY_GOLDCOPY_SHOW_PASS_UI), 1u);
    const auto* record = LastBody<DungeonAccountData>(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->raidTemId, 9120);
    EXPECT_EQ(record->time, 30);
    EXPECT_NE(mediator->viewUI(), nullptr) << "the screen stays until the player leaves";
}

TEST_F(GoldCopyTest, AWinWithTheScreenClosedIsTheDungeonsOwn) {
    Feed({0x85, 0x4E, 0xA0, 0x47, 0x01, 0x00, 0x00, 0x1E});
    EXPECT_EQ(HeardOf(N::ACTIVITY_GOLDCOPY_WIN), 0u);
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE), 1u);
}

TEST_F(GoldCopyTest, TheEntryAsksForTheTeamReadyCheckOfParameter44) {
    JoinTeam(7, {{"刀客", false}, {"剑客", false}});
    Connect();
    NotifyFacade(N::ACTIVITY_GOLDCOPY_ENTRY_CMD);
    // 20103 (87 4E): team 7, dungeon 9120.
    EXPECT_EQ(Requests(20103, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 10, 0x87, 0x4E, 0x07, 0, 0, 0, 0xA0, 0x23, 0, 0}}));

    // Without parameter 44 nothing is sent.
    WriteTables(
        {{"Dungeon", Records(kDragonDungeonRows)}, {"SystemParam", Records(R"(<R id="294" param=""/>)")}});
    StaticDataManager::ResetForTests();
    NotifyFacade(N::ACTIVITY_GOLDCOPY_ENTRY_CMD);
    GoldCopyProxy::Current()->RequestDungeontExit();
    Requests(20101, 1);
    EXPECT_EQ(loopback.server.ReceivedWithId(20103).size(), 1u);
}

}  // namespace
}  // namespace dungeons_test
