#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/records/ScenePo.h"
#include "features/dungeons/panels/DefendFBView.h"
#include "host/widgets/Selectable.h"
#include "hud/HudDump.h"
#include "tests/features/dungeons/panels/DungeonPanelsFixture.h"

namespace dungeon_panels_test {
namespace {

// The HUD's guard boxes and spectator parts, fed from the wire.
class GuardHudTest : public DungeonPanelsTest {
protected:
    void SetUp() override {
        DungeonPanelsTest::SetUp();
        WriteTables({{"Dungeon", R"(<Dungeon id="9014" name="守城" type="14" losePara1="7001"/>)"
                                 R"(<Dungeon id="9001" name="山寨" type="1" losePara1="0"/>)"},
                     {"NewMonster", R"(<NewMonster id="7001" name="城门"/>)"}});
    }

    static constexpr const char* kBox = "rightTop/DefendFBView/";
};

// 20100 (84 4E) for the guard dungeon 9014 (B6 46), 600,000 ms (C0 CF 24), status 0; then 20121
// (99 4E): varint health 80, wave, waves 3, monsters, seconds to the next wave.
TEST_F(GuardHudTest, AWaveCountsDownToZeroAndTheLastWaveSaysAllHaveCome) {
    OpenWithHero();
    Feed({0x84, 0x4E, 0xB6, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    ASSERT_TRUE(ActiveAt("rightTop/DefendFBView")) << "a guard dungeon shows its box";
    Feed({0x99, 0x4E, 80, 1, 3, 9, 30});
    EXPECT_EQ(TextOf(std::string(kBox) + "Text_Boss"), "80%");
    EXPECT_EQ(TextOf(std::string(kBox) + "Text_Wave"), "1/3");
    EXPECT_EQ(TextOf(std::string(kBox) + "Text_Num"), "9");
    EXPECT_EQ(TextOf(std::string(kBox) + "Time/Text_Time"), "00:30");
    std::ostringstream dump;
    HudDump::Write(dump);
    EXPECT_NE(dump.str().find("hud: panel DefendFBView shown wave=1/3 next=00:30 finish=no\n"),
              std::string::npos)
        << dump.str();
    Seconds(10.5);
    EXPECT_EQ(TextOf(std::string(kBox) + "Time/Text_Time"), "00:20");
    Seconds(20.5);
    EXPECT_EQ(TextOf(std::string(kBox) + "Time/Text_Time"), "00:00") << "never below zero";
    EXPECT_TRUE(ActiveAt(std::string(kBox) + "Time"));
    EXPECT_EQ(TextOf(std::string(kBox) + "Text_Finish"), "");

    // The last wave: the wait runs out, the time line goes and the notice comes.
    Feed({0x99, 0x4E, 60, 3, 3, 4, 2});
    Frame();
    EXPECT_EQ(TextOf(std::string(kBox) + "Time/Text_Time"), "00:02");
    EXPECT_TRUE(ActiveAt(std::string(kBox) + "Time"));
    Seconds(2.1);
    EXPECT_FALSE(ActiveAt(std::string(kBox) + "Time"));
    EXPECT_EQ(TextOf(std::string(kBox) + "Text_Finish"), DefendFBView::kFinishText);
    EXPECT_EQ(std::string(DefendFBView::kFinishText), "怪物已全部登场");
}

TEST_F(GuardHudTest, AHiddenBoxDrawsNothing) {
    OpenWithHero();
    // Not a guard dungeon: the box stays hidden and takes no record.
    Feed({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    Feed({0x99, 0x4E, 80, 1, 3, 9, 30});
    EXPECT_FALSE(ActiveAt("rightTop/DefendFBView"));
    EXPECT_EQ(Child("rightTop/DefendFBView").GetComponent<DefendFBView>(), nullptr);
}

// 20100 status 2 for 9014 sets the dungeon without entering it; 20123 (9B 4E): varint health 50,
// wave 2, waves 5, monsters 17.
TEST_F(GuardHudTest, TheNewGuardBoxOutsideTheDungeonShowsTheNamedMonstersHealth) {
    ScenePo scene;
    scene.id = 9100;
    scene.type = 2;
    SceneController::curScenePo = scene;
    OpenWithHero();
    Feed({0x84, 0x4E, 0xB6, 0x46, 0x00, 0x02});
    EXPECT_EQ(MainDungeonProxy::Current()->GetDungeonID(), 9014);
    EXPECT_FALSE(SceneController::isInDungeon);
    Feed({0x9B, 0x4E, 50, 2, 5, 17});
    EXPECT_TRUE(ActiveAt("rightTop/DefendFBNewView"));
    EXPECT_EQ(TextOf("rightTop/DefendFBNewView/Text_Boss"), "城门");
    EXPECT_FLOAT_EQ(WidthOf("rightTop/DefendFBNewView/Image_Hp"), 62);
}

// The hero was created with the spectator flag; then 20100 with status 1 (01).
TEST_F(GuardHudTest, ASpectatorsEntryShowsTheSpectatorParts) {
    MainUIView& view = OpenWithHero();
    host::GameObject& button = host::GameObject::Create("BtnWitnessABattle", &view.GetGameObject());
    button.AddComponent<host::Button>();
    button.SetActive(false);
    view.btn_WitnessABattle = host::Handle<host::Button>(button.GetComponent<host::Button>());
    MainDungeonProxy::isWitnessABattle = true;
    Listen({N::WITNESSABATTLEENTRANCE});
    Feed({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x01});
    ASSERT_FALSE(novice.empty());
    EXPECT_EQ(novice.back().Name(), N::WITNESSABATTLEENTRANCE);
    EXPECT_TRUE(button.ActiveSelf());
}

}  // namespace
}  // namespace dungeon_panels_test
