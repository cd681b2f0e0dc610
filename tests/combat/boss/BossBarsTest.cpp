/*
 * Checks the boss panel and its layered health bar against a real scene with monsters, atlas
 * sprites and, where needed, a parameter table written to a temporary bundle. A test adds
 * monsters, hands one to the panel with setBossInfo, then reports hits through setHpValue or casts
 * through setBossSkillState and steps frames to watch the animation. The expected numbers rest on
 * a frame of 0.1 s. The panel is created on first use, so a test can prepare its table and scene
 * before the panel exists. Scene record, bundles and resources are shared statics, which is why
 * set-up and tear-down reset them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "combat/boss/BossHealthBar.h"
#include "combat/boss/BossInfoBar.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Resources.h"
#include "support/TestFolder.h"
#include "tests/host/scene/SceneFixture.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Monster.h"
#include "world/scene/SceneController.h"

namespace {

// The scene id that the rows of record 373 below name as their first part.
constexpr std::int32_t kTwoBossScene = 5001;

class BossBarsTest : public SceneTest {
protected:
    // The atlas is registered before a panel can exist, since the bars look their sprites up by
    // name. Seven layer sprites match the cycle of seven colours, and four cast sprites serve the
    // skill states.
    void SetUp() override {
        host::Resources::ResetForTests();
        std::vector<std::string> sprites;
        for (int i = 1; i <= 7; ++i) sprites.push_back("hpFast_Boos_" + std::to_string(i));
        for (int i = 1; i <= 4; ++i) sprites.push_back("CDBarFast_" + std::to_string(i));
        host::Resources::Instance().AddAtlas("SpriteSheet/main_ui", sprites);
        host::GameObject& map = host::GameObject::Create("10");
        scene = &host::GameObject::Create("SceneController", &map).AddComponent<SceneController>();
        Frame();
    }
    // curScenePo is static and would carry the scene id into the next test. The bundles are
    // dropped before the folder they were loaded from is removed, and an empty path means that no
    // table was written.
    void TearDown() override {
        SceneController::curScenePo.reset();
        TestReset::All();
        host::BundleRegistry::Clear();
        if (!tables.empty()) test::RemoveTree(tables);
    }

    // Puts the given rows into a fresh bundle and loads it. The ASSERT macros return from this
    // helper only, so after a failure the calling test still runs on, though it is marked as
    // failed.
    void WriteSystemParams(const std::string& rows) {
        std::string pattern = (std::filesystem::temp_directory_path() / "boss_tables_XXXXXX").string();
        // mkdtemp replaces the six X in place, so pattern holds the real folder name only after
        // this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tables = pattern;
        host::BundleRegistry::SetFolder(tables);
        host::BundleWriter writer;
        writer.Add("Config/Normal/SystemParam.xml",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>");
        std::string error;
        ASSERT_TRUE(writer.Write(tables / StaticDataManager::kNormalBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
        // Comes after the load, so that the manager starts over with the new rows already in
        // reach.
        StaticDataManager::ResetForTests();
    }
    void EnterScene(std::int32_t id) {
        ScenePo row;
        row.id = id;
        SceneController::curScenePo = row;
    }

    // uid is the id by which setBossInfo finds the monster, while row is the id of its table
    // record, the one a two-boss parameter names. The record is filled before addCharacter, so the
    // scene receives a complete character.
    Monster& AddMonster(std::int32_t uid, std::int32_t row, std::int32_t hp, std::int32_t max,
                        std::int32_t layers, std::string speciality = {}) {
        Monster& monster = host::GameObject::Create("monster" + std::to_string(uid)).AddComponent<Monster>();
        monster.characterVo = std::make_shared<CharacterVo>();
        monster.characterVo->id = uid;
        monster.characterVo->type = 1;
        monster.characterVo->lv = 20;
        monster.characterVo->name("boss" + std::to_string(uid));
        monster.characterVo->batHp = hp;
        monster.characterVo->batHpMax = max;
        monster.monsterPo.id = row;
        monster.monsterPo.bloodBarNum = layers;
        monster.monsterPo.speciality = std::move(speciality);
        scene->addCharacter(monster);
        return monster;
    }
    // The same panel is returned for the whole test, also across the passes of a loop. Health()
    // goes through here and therefore creates the panel as well.
    BossInfoBar& Panel() {
        if (!panel) panel = &host::GameObject::Create("BossInfoBar").AddComponent<BossInfoBar>();
        return *panel;
    }
    BossHealthBar& Health() { return *Panel().bossHealthBar; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static std::string SpriteOf(const host::Handle<host::Image>& image) { return image->sprite.name; }
    // Drops the alpha, so a colour check is not disturbed by a fade.
    static glm::vec3 Rgb(const host::Graphic& graphic) { return glm::vec3(graphic.color); }

    SceneController* scene = nullptr;
    BossInfoBar* panel = nullptr;
    std::filesystem::path tables;
};

// A layer is the maximum divided by the count in whole numbers, the grade is the number of layers
// begun, and the rate is the fill of the top one. With 1000 points in 3 layers a layer is 333, so
// 1000 leaves a rest of 1: grade 4 at 1/333. A rest of 0 means a full layer, so 2000 of 3000 is
// grade 2 at rate 1. The largest 32-bit value is included because rounding up by adding the layer
// size first would overflow.
TEST_F(BossBarsTest, TheLayerArithmeticCutsTheMaximumIntoWholeLayers) {
    struct Case {
        std::int32_t hp, max, layers;
        std::int32_t grade;
        float rate;
    };
    BossHealthBar& bar = Health();
    for (const Case& c : {
             Case{2500, 3000, 3, 3, 0.5f},
             Case{2000, 3000, 3, 2, 1},
             Case{1, 3000, 3, 1, 0.001f},
             Case{0, 3000, 3, 0, 0},
             Case{1000, 1000, 3, 4, 1.0f / 333},
             Case{7500, 10000, 5, 4, 0.75f},
             // A count below 1 or above the maximum draws one layer, never a division by zero.
             Case{500, 1000, 0, 1, 0.5f},
             Case{500, 1000, -2, 1, 0.5f},
             Case{2, 3, 5, 1, 2.0f / 3},
             Case{0, 0, 3, 0, 0},
             Case{7, 0, 1, 7, 1},
             Case{-5, 1000, 2, 0, 0},
             Case{2147483647, 2147483647, 1, 1, 1},
         }) {
        bar.initData(c.hp, c.max, c.layers);
        EXPECT_EQ(bar.curGrade, c.grade) << c.hp << "/" << c.max << " in " << c.layers;
        EXPECT_FLOAT_EQ(bar.curRate, c.rate) << c.hp << "/" << c.max << " in " << c.layers;
    }
}

// The sprite number is (layer - 1) % 7 + 1, so layer 8 starts again at 1 and layer 14 gives 7.
// Layers below 1 fall back to the first sprite.
TEST_F(BossBarsTest, TheLayerColoursRepeatEverySevenLayers) {
    struct Case {
        std::int32_t layer;
        const char* sprite;
    };
    for (const Case& c : {Case{1, "hpFast_Boos_1"}, Case{6, "hpFast_Boos_6"}, Case{7, "hpFast_Boos_7"},
                          Case{8, "hpFast_Boos_1"}, Case{14, "hpFast_Boos_7"}, Case{0, "hpFast_Boos_1"},
                          Case{-3, "hpFast_Boos_1"}})
        EXPECT_EQ(BossHealthBar::getSpriteByIndex(c.layer), c.sprite) << c.layer;
}

// A layer holds 2000 points. 7500 is three full layers and 1500 more, hence grade 4 at 0.75, which
// lies 1.25 layers below the full fifth.
TEST_F(BossBarsTest, AFiveLayerBossHitFrom10000To7500RunsDownToLayerFourAtThreeQuarters) {
    Monster& boss = AddMonster(1, 300002, 10000, 10000, 5);
    Panel().setBossInfo(1);
    Frame();
    BossHealthBar& bar = Health();
    EXPECT_EQ(bar.fastLayer(), 5);
    EXPECT_FLOAT_EQ(bar.fastFill(), 1) << "gains jump to the target";
    EXPECT_EQ(bar.slowLayer(), 5);
    // The position counts from the middle of a bar 193 wide: x = (fill - 0.5) * 193, so a full bar
    // gives 96.5.
    EXPECT_FLOAT_EQ(bar.HealthLight->GetGameObject().GetTransform().LocalPosition().x, 0.5f * 193)
        << "the glint sits at the end of the fast fill";

    boss.characterVo->batHp = 7500;
    Panel().setHpValue(7500);
    // The target is set at once; only the drawn fills take frames to reach it.
    EXPECT_EQ(bar.curGrade, 4);
    EXPECT_FLOAT_EQ(bar.curRate, 0.75f);
    Frame();
    // One frame moves the fast fill by 0.8 of a layer, from 1 to 0.2. Label and sprites follow
    // this drawn layer, so they still show 5 although the grade is already 4.
    EXPECT_EQ(bar.fastLayer(), 5);
    EXPECT_NEAR(bar.fastFill(), 0.2f, 1e-5);
    EXPECT_EQ(bar.HpTxt->text, "X5");
    EXPECT_EQ(SpriteOf(bar.ChangeColorFast), "hpFast_Boos_5");
    EXPECT_EQ(SpriteOf(bar.ChangeColorNextBg), "hpFast_Boos_4");
    // The remaining 0.45 is less than a step, so the fill crosses into layer 4 and stops exactly
    // on 0.75.
    Frame();
    EXPECT_EQ(bar.fastLayer(), 4);
    EXPECT_FLOAT_EQ(bar.fastFill(), 0.75f);
    EXPECT_FLOAT_EQ(bar.ChangeColorFast->fillAmount, 0.75f);
    EXPECT_EQ(bar.HpTxt->text, "X4");
    EXPECT_EQ(SpriteOf(bar.ChangeColorFast), "hpFast_Boos_4");
    EXPECT_EQ(SpriteOf(bar.ChangeColorNextBg), "hpFast_Boos_3");

    // The slow fill trails at 0.8 of a layer per second: 1.25 layers take about 1.56 s.
    Frames(13);
    // Fifteen frames cover 1.2 of the 1.25 layers, so the fill may not have arrived yet; the
    // sixteenth frame closes the gap.
    EXPECT_FALSE(bar.slowLayer() == 4 && bar.slowFill() == 0.75f) << "1.5 s after the hit";
    Frame();
    EXPECT_EQ(bar.slowLayer(), 4);
    EXPECT_FLOAT_EQ(bar.slowFill(), 0.75f);
    EXPECT_FLOAT_EQ(bar.ChangeColorSlow->fillAmount, 0.75f);

    // The glint moves from the fast fill as it is when the hit points change.
    Panel().setHpValue(7000);
    // The fast fill still stands at 0.75 here, as no frame has run since the new value: (0.75 -
    // 0.5) * 193.
    EXPECT_FLOAT_EQ(bar.HealthLight->GetGameObject().GetTransform().LocalPosition().x, 0.25f * 193);
}

// With 1000 points a layer, 1500 is layer 2, 500 is layer 1 and 0 is layer 0. Three frames let the
// fast fill travel up to 2.4 layers, more than any step here needs, so the drawn layer has settled
// before it is checked.
TEST_F(BossBarsTest, TheLastLayerHidesTheLayerBelowAndAnEmptyBarHidesTheFill) {
    Monster& boss = AddMonster(1, 300002, 1500, 3000, 3);
    Panel().setBossInfo(1);
    Frames(3);
    BossHealthBar& bar = Health();
    EXPECT_EQ(bar.fastLayer(), 2);
    EXPECT_TRUE(bar.ChangeColorNextBg->GetGameObject().ActiveSelf());
    boss.characterVo->batHp = 500;
    Panel().setHpValue(500);
    Frames(3);
    EXPECT_EQ(bar.HpTxt->text, "X1");
    EXPECT_FALSE(bar.ChangeColorNextBg->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar.ChangeColorFast->GetGameObject().ActiveSelf());
    boss.characterVo->batHp = 0;
    Panel().setHpValue(0);
    Frames(3);
    EXPECT_EQ(bar.HpTxt->text, "X0");
    EXPECT_FALSE(bar.ChangeColorFast->GetGameObject().ActiveSelf());
}

// The speciality text is split at each bar character and joined with two spaces. The second boss
// has none, which checks that the line of the first does not linger.
TEST_F(BossBarsTest, ThePanelShowsLevelNameAndSpecialitiesAndTheTopDamageDealer) {
    AddMonster(1, 300002, 900, 1000, 1, "力大无穷|狂暴|霸体");
    scene->maxDamagePlayer = "阿青";
    BossInfoBar& bar = Panel();
    bar.setBossInfo(1);
    EXPECT_EQ(bar.monsterId(), 1);
    EXPECT_EQ(bar.txtLv->text, "LV.20");
    EXPECT_EQ(bar.txtName->text, "boss1 ") << "the name line ends with one space";
    EXPECT_EQ(bar.txtDes->text, "力大无穷  狂暴  霸体");
    EXPECT_EQ(bar.txtMaxDamage->text, "伤害最高：阿青");
    EXPECT_TRUE(bar.maxDamageShown());
    // An empty name both hides the label and empties the stored text.
    bar.showMaxDamagePlayer("");
    EXPECT_FALSE(bar.txtMaxDamage->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar.maxDamageText(), "");

    AddMonster(2, 300003, 10, 10, 1);
    bar.setBossInfo(2);
    EXPECT_EQ(bar.txtDes->text, "") << "no speciality";
    EXPECT_EQ(bar.txtName->text, "boss2 ");
}

// The two misses differ. Id 77 finds no character and leaves monster 1 in place, while id 9 finds
// one that is no Monster, so the handle is cleared and the panel stays up until the next
// setHpValue.
TEST_F(BossBarsTest, AnIdWithoutACharacterChangesNothingAndOneThatIsNoMonsterHidesThePanelLater) {
    AddMonster(1, 300002, 900, 1000, 1);
    Character& npc = host::GameObject::Create("npc").AddComponent<Character>();
    npc.characterVo = std::make_shared<CharacterVo>();
    npc.characterVo->id = 9;
    scene->addCharacter(npc);
    BossInfoBar& bar = Panel();
    bar.setBossInfo(1);
    bar.setBossInfo(77);
    EXPECT_EQ(bar.monsterId(), 1);
    bar.setBossInfo(9);
    EXPECT_FALSE(bar.monster);
    EXPECT_TRUE(bar.GetGameObject().ActiveSelf());
    bar.setHpValue(0);
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());
}

// The panel looks for its monster only on frames whose count divides by 180. The first 200 frames
// cross at least one such check with the monster alive; after its removal the next check is at
// most 180 frames away, whatever the starting count.
TEST_F(BossBarsTest, EveryHundredAndEightiethFrameAPanelWhoseMonsterIsGoneHides) {
    Monster& boss = AddMonster(1, 300002, 900, 1000, 1);
    BossInfoBar& bar = Panel();
    bar.setBossInfo(1);
    Frames(200);
    ASSERT_TRUE(bar.GetGameObject().ActiveSelf()) << "its monster lives";
    host::Engine::Destroy(boss.GetGameObject());
    int frames = 0;
    // The limit of 200 keeps a panel that stays up from looping forever.
    while (bar.GetGameObject().ActiveSelf() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 180);
    EXPECT_EQ(engine.Time().frameCount % 180, 0);
}

// The parameter names the scene and the two monster rows. The first call stores 4000 of 5000, the
// second adds 1000 of 3000, giving 5000 of 8000, or 0.625 of a single layer although both records
// ask for five.
TEST_F(BossBarsTest, InTheTwoBossSceneBothBossesShareOneLayer) {
    WriteSystemParams(R"(<RECORD id="373" param="5001|300002|300003"/>)");
    EnterScene(kTwoBossScene);
    AddMonster(1, 300002, 4000, 5000, 5, "铁甲");
    Monster& second = AddMonster(2, 300003, 1000, 3000, 5, "迅捷");
    BossInfoBar& bar = Panel();
    bar.setBossInfo(1);
    EXPECT_EQ(bar.hp(), 4000);
    bar.setBossInfo(2);
    EXPECT_EQ(bar.txtName->text, "boss1  boss2 ");
    EXPECT_EQ(bar.txtDes->text, "铁甲 & 迅捷");
    EXPECT_EQ(bar.hp(), 5000);
    EXPECT_EQ(bar.hpMax(), 8000);
    EXPECT_EQ(Health().curGrade, 1);
    EXPECT_FLOAT_EQ(Health().curRate, 0.625f);
    Frames(2);
    EXPECT_EQ(Health().HpTxt->text, "X1");

    // A dead boss leaves the sum with its maximum too: 4000 of 5000 is 0.8, not 4000 of 8000.
    second.characterVo->batHp = 0;
    bar.setHpValue(0);
    EXPECT_EQ(bar.hp(), 4000);
    EXPECT_EQ(bar.hpMax(), 5000);
    EXPECT_FLOAT_EQ(Health().curRate, 0.8f);

    // A third monster of the scene shows the stored pair's hit points.
    AddMonster(3, 300009, 50, 100, 2);
    bar.setBossInfo(3);
    EXPECT_EQ(bar.hp(), 4000);
    EXPECT_EQ(bar.txtName->text, "boss1  boss2 ");

    // Hiding clears the stored pair; otherwise the third monster would go on showing its totals.
    bar.HideBossInfo();
    EXPECT_EQ(bar.boss1Name, "");
    EXPECT_EQ(bar.boss2Speciality, "");
    EXPECT_EQ(bar.boss1BatHp, 0);
    EXPECT_EQ(bar.boss2BatHpMax, 0);
    bar.setBossInfo(3);
    EXPECT_EQ(bar.hp(), 50) << "nothing stored: the monster's own";
    EXPECT_EQ(Health().curGrade, 1);
}

// Combining needs the right scene and a parameter of exactly three parts. The cases fail on
// another scene, on two parts, on four parts and on a missing record 373.
TEST_F(BossBarsTest, OutsideTheTwoBossSceneOrWithoutItsParameterNothingIsCombined) {
    struct Case {
        const char* rows;
        std::int32_t scene;
    };
    std::int32_t uid = 0;
    for (const Case& c : {Case{R"(<RECORD id="373" param="5001|300002|300003"/>)", 6000},
                          Case{R"(<RECORD id="373" param="5001|300002"/>)", kTwoBossScene},
                          Case{R"(<RECORD id="373" param="5001|300002|300003|1"/>)", kTwoBossScene},
                          Case{R"(<RECORD id="12" param="1"/>)", kTwoBossScene}}) {
        WriteSystemParams(c.rows);
        EnterScene(c.scene);
        BossInfoBar& bar = Panel();
        bar.initUI();
        // uid keeps counting through the loop, so monsters left from earlier cases keep ids of
        // their own.
        AddMonster(++uid, 300002, 4000, 5000, 5);
        AddMonster(++uid, 300003, 1000, 3000, 5);
        bar.setBossInfo(uid - 1);
        bar.setBossInfo(uid);
        EXPECT_EQ(bar.hp(), 1000) << c.rows;
        EXPECT_EQ(bar.txtName->text, "boss" + std::to_string(uid) + " ") << c.rows;
        EXPECT_EQ(Health().maxNum, 5) << c.rows;
        // WriteSystemParams overwrites tables on the next pass, and TearDown removes only the
        // folder it finds there, so each folder is removed here. Clearing the path afterwards
        // stops TearDown from removing it again.
        host::BundleRegistry::Clear();
        test::RemoveTree(tables);
        tables.clear();
    }
}

// The bar runs for 2 + 0.1 s, so it is still a chant after 20 frames and has run out after 22. The
// fade then waits 0.5 s and lasts 1.5 s.
TEST_F(BossBarsTest, AChantFillsOverItsCastTimeThenShowsItRanOutAndFades) {
    AddMonster(1, 300002, 900, 1000, 1);
    BossInfoBar& bar = Panel();
    bar.setBossInfo(1);
    EXPECT_FALSE(bar.bossCDBar->ActiveSelf()) << "hidden until a state arrives";
    bar.setBossSkillState("裂地斩", BossInfoBar::kChant, 2, 1, -1);
    EXPECT_TRUE(bar.bossCDBar->ActiveSelf());
    EXPECT_FALSE(bar.txtDes->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar.txtBossCD->text, "裂地斩（可打断）");
    EXPECT_EQ(Rgb(*bar.txtBossCD), glm::vec3(255, 247, 195) / 255.0f);
    EXPECT_EQ(SpriteOf(bar.bossCDFast), "CDBarFast_1");
    Frames(10);
    EXPECT_NEAR(bar.bossCDFast->fillAmount, 1.0f / 2.1f, 0.01f) << "linear over cast time + 0.1 s";
    Frames(10);
    EXPECT_EQ(bar.currSkillState, BossInfoBar::kChant) << "2 s in";
    Frames(2);
    EXPECT_EQ(bar.currSkillState, BossInfoBar::kNotInterrupted);
    EXPECT_EQ(bar.txtBossCD->text, "未打断");
    EXPECT_EQ(Rgb(*bar.txtBossCD), glm::vec3(33, 215, 0) / 255.0f);
    EXPECT_FLOAT_EQ(bar.bossCDFast->fillAmount, 1);
    EXPECT_EQ(SpriteOf(bar.bossCDFast), "CDBarFast_4");
    Frames(3);
    EXPECT_FLOAT_EQ(bar.bossCDFast->color.a, 1) << "the fade waits 0.5 s";
    Frames(4);
    EXPECT_LT(bar.bossCDFast->color.a, 1);
    EXPECT_LT(bar.bossCDBarBg->color.a, 1);
    EXPECT_LT(bar.txtBossCD->color.a, 1);
    EXPECT_TRUE(bar.bossCDBar->ActiveSelf());
    Frames(15);
    EXPECT_FALSE(bar.bossCDBar->ActiveSelf()) << "1.5 s of fade";
    EXPECT_TRUE(bar.txtDes->GetGameObject().ActiveSelf());
    // The alphas are back at 1 once the bar is hidden; without that the next cast would appear
    // transparent.
    EXPECT_FLOAT_EQ(bar.bossCDFast->color.a, 1);
    EXPECT_FLOAT_EQ(bar.bossCDBarBg->color.a, 1);
    EXPECT_FLOAT_EQ(bar.txtBossCD->color.a, 1);
}

// The first 30 frames reach past both the chant's own end at 2.1 s and the 2 s of waiting and
// fading, so a timer left running would have changed the state by then.
TEST_F(BossBarsTest, AnInterruptionStopsTheFillAndItsFadeAlsoHidesALaterCast) {
    AddMonster(1, 300002, 900, 1000, 1);
    BossInfoBar& bar = Panel();
    bar.setBossInfo(1);
    bar.setBossSkillState("裂地斩", BossInfoBar::kChant, 2, 1, -1);
    Frames(5);
    bar.setBossSkillState("裂地斩", BossInfoBar::kInterrupted, 0, 1, 7);
    EXPECT_EQ(bar.txtBossCD->text, "已打断");
    EXPECT_EQ(Rgb(*bar.txtBossCD), glm::vec3(255, 90, 90) / 255.0f);
    EXPECT_FLOAT_EQ(bar.bossCDFast->fillAmount, 1);
    Frames(30);
    EXPECT_EQ(bar.currSkillState, BossInfoBar::kInterrupted) << "the stopped chant never reports its end";
    EXPECT_FALSE(bar.bossCDBar->ActiveSelf());

    bar.setBossSkillState("裂地斩", BossInfoBar::kInterrupted, 0, 1, 7);
    Frames(3);
    // Starts 0.3 s into the second fade. Twenty frames later that fade is over, while the channel
    // of 5.1 s would still be running.
    bar.setBossSkillState("横扫", BossInfoBar::kChannel, 5, 1, -1);
    EXPECT_FLOAT_EQ(bar.fillAmount, 1) << "a channel empties from full";
    Frames(20);
    EXPECT_FALSE(bar.bossCDBar->ActiveSelf()) << "the earlier fade hides the new cast";
}

// 0.9 s plus the extra 0.1 s makes one second, so five frames leave half. At the end a channel
// hides at once, without the fade of a chant, and its state number stays.
TEST_F(BossBarsTest, AChannelEmptiesOverItsCastTimeAndHides) {
    AddMonster(1, 300002, 900, 1000, 1);
    BossInfoBar& bar = Panel();
    bar.setBossInfo(1);
    bar.setBossSkillState("横扫", BossInfoBar::kChannel, 0.9f, 1, -1);
    EXPECT_EQ(bar.txtBossCD->text, "横扫（可打断）");
    EXPECT_FLOAT_EQ(bar.skillBarSeconds(), 1.0f);
    Frames(5);
    EXPECT_NEAR(bar.bossCDFast->fillAmount, 0.5f, 0.01f);
    Frames(6);
    EXPECT_FALSE(bar.bossCDBar->ActiveSelf());
    EXPECT_TRUE(bar.txtDes->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar.currSkillState, BossInfoBar::kChannel);

    bar.setBossSkillState("横扫", 9, 1, 1, -1);
    EXPECT_TRUE(bar.bossCDBar->ActiveSelf()) << "another number shows the bar empty";
    EXPECT_FLOAT_EQ(bar.bossCDFast->fillAmount, 0);
    EXPECT_EQ(SpriteOf(bar.bossCDFast), "") << "the atlas has no such sprite";
}

}  // namespace
