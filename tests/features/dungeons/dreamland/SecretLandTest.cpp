// The secret land's waves, enemy count and box picks as literal bytes on the manual clock, and
// the win it holds for the picks, with the pick request as the realm's loopback server receives it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/bus/Notify.h"
#include "core/records/DungeonAccountData.h"
#include "features/dungeons/DungeonSeams.h"

namespace dungeons_test {
namespace {

class SecretLandTest : public ChallengeTest {
protected:
    ShenYinMiJingProxy& Proxy() { return *ShenYinMiJingProxy::Current(); }
    GodHideLandEndView* Boxes() { return Get<ShenYinMiJingEndMediator>().View(); }
    // 20304: the picker's name, the box, its award and the kind of content.
    void Pick(const std::string& name, std::uint8_t box, const std::string& award, std::uint8_t kind) {
        std::vector<std::uint8_t> bytes = {0x50, 0x4F, static_cast<std::uint8_t>(name.size()), 0x00};
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.insert(bytes.end(), {box, 0x00, static_cast<std::uint8_t>(award.size()), 0x00});
        bytes.insert(bytes.end(), award.begin(), award.end());
        const std::uint8_t fill = kind == 0xFF ? 0xFF : 0x00;
        bytes.insert(bytes.end(), {kind, fill, fill, fill});
        Feed(bytes);
    }
    std::vector<std::int32_t> tips;
};

TEST_F(SecretLandTest, EveryFifthWaveOpensTheBoxesAndTheOthersAnnounceTheNext) {
    struct Case {
        std::uint8_t wave;
        bool boxes;
        const char* tip;
    };
    const std::vector<Case> cases = {
        {4, true, ""},
        {9, true, ""},
        {14, true, ""},
        {0, false, "第2波怪物即将来临"},
        {5, false, "第7波怪物即将来临"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        PopTips::ResetForTests();
        Feed({0x4E, 0x4F, c.wave, 0x00});
        EXPECT_EQ(Heard(),
                  c.boxes ? std::vector<std::string>{N::UI_SHENYINMIJING_OPEN} : std::vector<std::string>{});
        EXPECT_EQ(Tips(), *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
    Run(0.1);
    ASSERT_NE(Boxes(), nullptr);
    for (std::int32_t n = 0; n < 5; ++n) EXPECT_FALSE(Boxes()->Box(n)->IsFaceUp());
}

TEST_F(SecretLandTest, TheEnemyPanelCountsOutOfTwenty) {
    Feed({0x4D, 0x4F, 0x0D, 0x00});
    Run(0.1);
    EnemyCountView* view = Get<EnemyCountMediator>().View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_CountText->text, "13/20");
    EXPECT_EQ(view->m_positionTran->GetGameObject().GetTransform().LocalPosition(), glm::vec3(296, 205, 0));
    Feed({0x4D, 0x4F, 0x07, 0x00});
    EXPECT_EQ(view->m_CountText->text, "7/20");
    NotifyFacade(N::UI_ENEMY_COUNT_CLOSE);
    Run(0.1);
    EXPECT_EQ(Get<EnemyCountMediator>().View(), nullptr);
}

TEST_F(SecretLandTest, APickTurnsItsBoxWithThePickersNameAndEveryPressSendsAPick) {
    Feed({0x4C, 0x4F, 0xB9, 0x60});  // map 12345
    Feed({0x4D, 0x4F, 0x0D, 0x00});  // 13 enemies
    Feed({0x4E, 0x4F, 0x04, 0x00});
    Run(0.1);
    GodHideLandEndView& view = *Boxes();
    Tap(view.Box(1)->flower);
    // 20303: the map, the box and the enemy count.
    EXPECT_EQ(Requests(20303, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 10, 0x4F, 0x4F, 0x39, 0x30, 0, 0, 1, 0, 0x0D, 0}}));

    Pick("<A>", 2, "3001|1", 0);
    EXPECT_EQ(Proxy().m_shenYinMiJingVo.m_selectedBoxId, 2);
    Run(0.3);
    EXPECT_TRUE(view.Box(2)->IsFaceUp());
    EXPECT_TRUE(view.Box(2)->select->ActiveSelf());
    EXPECT_TRUE(Said("<A> opens box 3: 玉佩"));
    // Another player's name enters the text with its brackets made harmless.
    EXPECT_EQ(view.Box(2)->nameText->text, "＜A＞");
    EXPECT_FALSE(view.Box(2)->rich->ActiveSelf());

    Pick("B", 3, "", 1);
    Pick("C", 4, "", 0xFF);
    Run(0.3);
    EXPECT_TRUE(view.Box(3)->rich->ActiveSelf());
    EXPECT_EQ(view.Box(3)->nameText->text, "B");
    EXPECT_TRUE(view.Box(4)->poor->ActiveSelf());
    EXPECT_FALSE(view.Box(4)->rich->ActiveSelf());

    // A second face-down box can still be pressed; the server may refuse it.
    Tap(view.Box(0)->flower);
    EXPECT_EQ(Requests(20303, 2).size(), 2u);
    Feed({0x52, 0x4F});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前不能领取宝箱"}));
    // A pick outside the five boxes turns none.
    Pick("D", 7, "2001|1", 0);
    Run(0.3);
    EXPECT_FALSE(view.Box(0)->IsFaceUp());
}

TEST_F(SecretLandTest, TheUntakenBoxesTurnNamelessAndTipTheirOwnItems) {
    std::vector<std::int32_t> tipped;
    seams.Set(DungeonSeams::Instance().showItemTip, [&tipped](std::int32_t id) { tipped.push_back(id); });
    Feed({0x4E, 0x4F, 0x04, 0x00});
    Run(0.1);
    GodHideLandEndView& view = *Boxes();
    Pick("A", 2, "3001|1", 0);
    Run(0.3);
    // Before the reveal any box shows the tip of the last pick.
    Tap(view.Box(0)->rewardFrame);
    EXPECT_EQ(tipped, (std::vector<std::int32_t>{3001}));

    // Two untaken boxes: 0 held 2001, 4 the rich mark.
    Feed({0x53, 0x4F, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, '2',  '0',  '0',  '1',
          '|',  '1',  0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
    ASSERT_TRUE(Proxy().m_leftBox.has_value());
    EXPECT_EQ(Proxy().m_leftBox->size(), 2u);
    Run(0.3);
    EXPECT_TRUE(view.Box(0)->IsFaceUp());
    EXPECT_EQ(view.Box(0)->nameText->text, "");
    EXPECT_TRUE(Said("untaken box 1 held 剑"));
    EXPECT_TRUE(view.Box(4)->rich->ActiveSelf());
    tipped.clear();
    Tap(view.Box(0)->rewardFrame);
    Tap(view.Box(4)->rewardFrame);
    Tap(view.Box(1)->rewardFrame);
    EXPECT_EQ(tipped, (std::vector<std::int32_t>{2001}));
}

TEST_F(SecretLandTest, TheCloseHandsOnAWinHeldForThePicksWithinTwentySeconds) {
    // A won secret land (9008, 30 s) is held, not shown.
    Feed({0x85, 0x4E, 0xB0, 0x46, 0x01, 0x00, 0x00, 0x1E});
    Feed({0x4E, 0x4F, 0x04, 0x00});
    Run(0.1);
    Heard();
    Run(10);
    Feed({0x51, 0x4F});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_SHENYINMIJING_CLOSE,
                                                 N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE,
                                                 N::CHANGE_NEWTASKPANEL_SHOW_HIDE}));
    Run(0.1);
    EXPECT_EQ(Boxes(), nullptr);
    EXPECT_FALSE(Proxy().m_leftBox.has_value());
    // The pass-layer account opens in its item form from the kept record.
    MainDungeonWuZhengQinAccountView* account = Get<MainDungeonWuZhengQinAccountMediator>().View();
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(account->TimeCount->GetGameObject().ActiveSelf());

    // Past the twenty seconds the close only closes.
    Run(11);
    Heard();
    Feed({0x51, 0x4F});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_SHENYINMIJING_CLOSE}));
}

}  // namespace
}  // namespace dungeons_test
