/*
 * Drives the bars over characters' heads end to end and reads back their text, colours, fills and
 * visibility. A test spawns characters with Make, changes fields on their characterVo, lets the
 * bar catch up through a direct call such as initInfoBar or through Frame, and then inspects what
 * Bar returns. The scene's PK rules, the hero and the monster rows are shared state outside the
 * bar, so a test sets up those it depends on before it triggers the update. Timed behaviour is
 * measured in frames, and the expected counts fit a step of a tenth of a second per frame.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/records/NewMonsterPo.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/TextMetrics.h"
#include "tests/world/headbar/HeadBarFixture.h"
#include "world/MonsterRows.h"
#include "world/characters/Hero.h"
#include "world/headbar/HeadBarDump.h"

namespace {

class CharacterInfoBarTest : public HeadBarTest {
protected:
    // Spawns the player with the id kHeroId and hands it to the controller, which gives the PK
    // tests a hero to compare other players with. The reference returned lets a test change the
    // hero's modes and camps afterwards.
    Hero& MakeHero(int camp = 0) {
        Hero& hero = Make<Hero>(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
        hero.characterVo->camp = camp;
        controller->setHero(&hero);
        return hero;
    }
    // Replaces the whole static scene row, so fields set by an earlier call don't linger. It
    // refreshes no bar: a test must still run a frame or call the bar for the new rules to show.
    static void Scene(int type, int pkType) {
        ScenePo row;
        row.id = 1001;
        row.type = type;
        row.pkType = pkType;
        SceneController::curScenePo = row;
    }
};

TEST_F(CharacterInfoBarTest, OneBarPerCharacterButMountsUnderTheHeadInfoLayer) {
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    Character& monster = Make(RoleType::MONSTER, {2, 0, 1}, 21, "Wolf");
    ASSERT_TRUE(npc.characterInfoBar);
    ASSERT_TRUE(monster.characterInfoBar);
    EXPECT_EQ(npc.characterInfoBar->Parent(), layer->headInfoLayer.Get());
    // Made as first child: the newest bar is drawn first.
    EXPECT_EQ(&layer->headInfoLayer->GetChild(0), monster.characterInfoBar.Get());
    // A second call keeps the one bar.
    npc.addCharacterInfoBar();
    EXPECT_EQ(layer->headInfoLayer->ChildCount(), 2u);
    // The handle is copied before dispose, so the last check follows the bar object itself and not
    // whatever the character's own field holds by then.
    host::Handle<host::GameObject> bar = npc.characterInfoBar;
    npc.dispose();
    Frame();
    EXPECT_FALSE(bar);
}

TEST_F(CharacterInfoBarTest, NamesAreColouredByWhatTheCharacterIs) {
    MakeHero();
    Scene(SceneController::SCENE_TYPE_NORMAL, 0);
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    Character& special = Make(RoleType::TREASURE, {1, 0, 2}, 21, "Chest");
    // The colour comes from the character's data as bare hex digits; the bar puts the # in front,
    // giving <color=#12ab34>.
    special.characterVo->otherValue = "12ab34";
    Character& player = Make(RoleType::PLAYER, {1, 0, 3}, 22, "Li");
    Character& monster = Make(RoleType::MONSTER, {1, 0, 4}, 23, "Wolf");
    Character& own = Make(RoleType::KNIGHT, {1, 0, 5}, 24, "Pet");
    // A knight's name is built from its leader's. Id 22 is the player Li, so the result is "Li"
    // plus the localised suffix, and "Pet" is not shown. Id 99 belongs to no character here, so
    // Stray keeps its own name.
    own.characterVo->leaderId = 22;
    Character& stray = Make(RoleType::KNIGHT, {1, 0, 6}, 25, "Stray");
    stray.characterVo->leaderId = 99;
    // otherValue and leaderId were set after Make, so the expected texts depend on this frame
    // bringing the bars up to date.
    Frame();
    EXPECT_EQ(Bar(npc).txtName->text, "<color=#e09b01>Elder</color>");
    EXPECT_EQ(Bar(special).txtName->text, "<color=#12ab34>Chest</color>");
    EXPECT_EQ(Bar(player).txtName->text, "<color=#d1f4ff>Li</color>");
    EXPECT_EQ(Bar(monster).txtName->text, "Wolf");
    EXPECT_EQ(Bar(own).txtName->text, "Li" + LocalizationText::GetText("Tovan_dxk"));
    EXPECT_EQ(Bar(stray).txtName->text, "Stray");
    // In a battlefield without the player's grade row the name stands plain, still escaped.
    Scene(SceneController::SCENE_TYPE_WAR, 0);
    player.characterVo->name("<b>Li");
    // The raw name goes in and the bar does the escaping, so a caller that escaped it first would
    // have it escaped twice.
    Bar(player).setTxtName(player.characterVo->name());
    EXPECT_EQ(Bar(player).txtName->text, host::RichText::Escape("<b>Li"));
}

TEST_F(CharacterInfoBarTest, PlayersAreEnemiesByTheScenesPkRules) {
    struct Case {
        const char* name;
        int pkType;
        int heroPkMode, pkMode, heroJoinCamp, joinCamp, heroCamp, camp;
        bool enemy;
    };
    // Each row leaves at zero the fields its rule doesn't use, so the verdict can only come from
    // the one being tested. In "camps apart" both joinCamp values are 0 and camps 1 and 2 alone
    // make the enemy; in "pvp, other side" it is joinCamp 1 against 2 while both camps are 0.
    const Case cases[] = {
        {"forced pk, both killing", 1, 1, 1, 0, 0, 0, 0, true},
        {"forced pk, one at peace", 1, 1, 0, 0, 0, 0, 0, false},
        {"pvp, other side", 2, 0, 0, 1, 2, 0, 0, true},
        {"pvp, same side", 2, 0, 0, 1, 1, 0, 0, false},
        {"camps apart", 3, 0, 0, 0, 0, 1, 2, true},
        {"same camp", 3, 0, 0, 0, 0, 1, 1, false},
        {"everyone else", 4, 0, 0, 0, 0, 0, 0, true},
    };
    Hero& hero = MakeHero();
    int id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene(SceneController::SCENE_TYPE_NORMAL, c.pkType);
        hero.characterVo->pkMode = c.heroPkMode;
        hero.characterVo->joinCamp = c.heroJoinCamp;
        hero.characterVo->camp = c.heroCamp;
        // Ids run from 31 to 37. Players from earlier cases stay in the scene, so each new one
        // needs an id of its own.
        Character& other = Make(RoleType::PLAYER, {2, 0, 2}, ++id, "Zhao");
        other.characterVo->pkMode = c.pkMode;
        other.characterVo->joinCamp = c.joinCamp;
        other.characterVo->camp = c.camp;
        // The modes and camps were changed after Make, so the bar has to work out friend or enemy
        // again before its colours are read.
        Bar(other).initInfoBar();
        EXPECT_EQ(Bar(other).txtName->text,
                  c.enemy ? "<color=#fa0000>Zhao</color>" : "<color=#d1f4ff>Zhao</color>");
        // The name colour and the fill sprite must agree, since both follow from the same enemy
        // verdict.
        EXPECT_EQ(Bar(other).fastFill(), c.enemy ? "hpFastRed" : "hpFastBlue");
        // Outside the team the bar stays hidden in PK scenes.
        EXPECT_FALSE(Bar(other).hpBarShown());
    }
    // The hero itself is never its own enemy.
    Scene(SceneController::SCENE_TYPE_NORMAL, 4);
    Bar(hero).initInfoBar();
    EXPECT_EQ(Bar(hero).txtName->text, "<color=#d1f4ff>me</color>");
}

TEST_F(CharacterInfoBarTest, ATeamMateIsAFriendWithItsBarShown) {
    MakeHero();
    Scene(SceneController::SCENE_TYPE_NORMAL, 4);
    // Membership is asked by roleId, not by the character's id: this player has id 40 and roleId
    // 777. Under pkType 4 it would otherwise be an enemy, so a blue bar shows that the team check
    // overrides the scene's rule.
    seams.Set(HeadBarSeams::Instance().isTeamMember, [](std::int64_t roleId) { return roleId == 777; });
    Character& mate = Make(RoleType::PLAYER, {2, 0, 2}, 40, "Mate");
    mate.characterVo->roleId = 777;
    Bar(mate).initInfoBar();
    EXPECT_EQ(Bar(mate).fastFill(), "hpFastBlue");
    EXPECT_TRUE(Bar(mate).hpBarShown());
}

TEST_F(CharacterInfoBarTest, ACraftedPlayerNameCannotForgeMarkup) {
    MakeHero();
    Scene(SceneController::SCENE_TYPE_NORMAL, 4);
    // The name tries to close the bar's red tag, open the gold used for NPC names and insert a
    // quad. Escaping must cover the whole string, or the text after the first tag would escape the
    // enemy colour.
    const std::string crafted = "</color><color=#e09b01>GM<quad name=100/>";
    Character& other = Make(RoleType::PLAYER, {2, 0, 2}, 41, crafted);
    Bar(other).initInfoBar();
    EXPECT_EQ(Bar(other).txtName->text, "<color=#fa0000>" + host::RichText::Escape(crafted) + "</color>");
    // The program's own colour still holds and every bracket of the name is shown.
    EXPECT_EQ(Bar(other).txtName->PreferredWidth(),
              host::TextMetrics::PreferredWidth(host::RichText::Escape(crafted), Bar(other).txtName->fontSize,
                                                false));
}

TEST_F(CharacterInfoBarTest, TitlesOfTenCharactersStayWholeAndLongerOnesAreCut) {
    HoldTextTitle(5, 3);
    Character& player = Make(RoleType::PLAYER, {2, 0, 2}, 42, "Li");
    player.characterVo->title = 5;
    player.characterVo->titleNo = 5;
    CharacterInfoBar& bar = Bar(player);
    // The limit counts characters, not bytes: these ten take thirty bytes in UTF-8 and still fit.
    // The eleventh is replaced by "...", placed inside the angle brackets, and the brackets are
    // escaped along with the title.
    bar.setTitleName(5, "一二三四五六七八九十");
    EXPECT_EQ(bar.titleName->text, host::RichText::Escape("<一二三四五六七八九十>"));
    bar.setTitleName(5, "一二三四五六七八九十壹");
    EXPECT_EQ(bar.titleName->text, host::RichText::Escape("<一二三四五六七八九十...>"));
    EXPECT_TRUE(bar.titleName->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar.titleImage->GetGameObject().ActiveSelf());
}

TEST_F(CharacterInfoBarTest, ATitleTheModelDoesNotHoldShowsInCheckTitleButNotInSetOtherIsShow) {
    Character& player = Make(RoleType::PLAYER, {2, 0, 2}, 43, "Li");
    player.characterVo->title = 9;
    CharacterInfoBar& bar = Bar(player);
    // This call comes first because it switches the title text on. Only then does the inactive
    // text below prove that setOtherIsShow switched it off.
    EXPECT_TRUE(bar.CheckTitle());
    EXPECT_TRUE(bar.titleName->GetGameObject().ActiveSelf());
    bar.setOtherIsShow(true);
    EXPECT_FALSE(bar.titleName->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar.titleImage->GetGameObject().ActiveSelf());
}

TEST_F(CharacterInfoBarTest, CampBadges) {
    Character& player = Make(RoleType::PLAYER, {2, 0, 2}, 44, "Li");
    CharacterInfoBar& bar = Bar(player);
    bar.setCampIcon(2);
    EXPECT_EQ(bar.campIcon->sprite.name, "FactionSmallWestern");
    // The calls share one icon, so state carries over: after 3 the icon still shows the sprite
    // seen for 2, and the 0 below hides an icon that was visible.
    bar.setCampIcon(3);
    EXPECT_EQ(bar.campIcon->sprite.name, "FactionSmallWestern");
    EXPECT_TRUE(bar.campIcon->GetGameObject().ActiveSelf());
    bar.setCampIcon(0);
    EXPECT_FALSE(bar.campIcon->GetGameObject().ActiveSelf());
}

TEST_F(CharacterInfoBarTest, ABubbleWrapsAtTwoHundredAndTwoPixelsAndHidesWhenItsTimeIsUp) {
    struct Case {
        float fontSize;
        std::string text;  // calTextWidth gives the glyphs' advances plus 1
        glm::vec2 box;
    };
    // The two rows sit on either side of the wrap limit. At size 20 each 'a' advances 10, so
    // twenty give 200 + 1 = 201 and stay on one line of 23. At size 2 each advances 1, so 201 of
    // them give 201 + 1 = 202, which already wraps: the width is held at 202 and the height
    // becomes 2 × 23 = 46.
    const Case cases[] = {
        {20, std::string(20, 'a'), {201, 23}},
        {2, std::string(201, 'a'), {202, 46}},
    };
    Character& npc = Make(RoleType::NPC, {2, 0, 2}, 45, "Elder");
    CharacterInfoBar& bar = Bar(npc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        bar.txtChatMsg->fontSize = c.fontSize;
        bar.showChatMsg(c.text, 3, 0, "");
        EXPECT_EQ(bar.txtChatMsg->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta(), c.box);
        EXPECT_EQ(bar.chatMsgBg->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta(),
                  c.box + glm::vec2(10, 10));
        EXPECT_EQ(bar.txtChatMsg->text, "<color=#d1f4ff>" + c.text + "</color>");
        EXPECT_TRUE(bar.chatMsgBg->GetGameObject().ActiveSelf());
    }
    // The bubble was asked to last 3 seconds. After 25 frames 2.5 have passed and it must still
    // show; ten more make 3.5 and it must be gone. No frame runs inside the loop, so the time
    // counts from the last message.
    Frames(25);
    EXPECT_TRUE(bar.chatMsgBg->GetGameObject().ActiveSelf());
    Frames(10);
    EXPECT_FALSE(bar.chatMsgBg->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar.txtChatMsg->text.empty());
    EXPECT_FALSE(bar.txtChatMsg->IsEnabled());
}

TEST_F(CharacterInfoBarTest, ATrailingDrainFromFullToHalfTakesTwoAndAHalfSeconds) {
    Character& mate = Make(RoleType::PLAYER, {2, 0, 2}, 46, "Mate");
    Frame();
    CharacterInfoBar& bar = Bar(mate);
    // The trailing fill only moves while the hp bar is shown, so the bar is switched on before the
    // drop.
    bar.setHpBarIsShow(true);
    bar.setHpValue(50);
    GradientAssembly& hp = *bar.gradientAssembly;
    EXPECT_FLOAT_EQ(hp.ChangeColorFast->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(hp.ChangeColorSlow->fillAmount, 1.0f);
    // The slow fill loses 0.02 a frame: 24 frames take it from 1.0 to about 0.52, still above the
    // target. Two more would reach 0.48, but it stops at the fast fill's 0.5 and startChange
    // drops.
    Frames(24);
    EXPECT_GT(hp.ChangeColorSlow->fillAmount, 0.5f);
    EXPECT_TRUE(hp.startChange);
    Frames(2);
    EXPECT_FLOAT_EQ(hp.ChangeColorSlow->fillAmount, 0.5f);
    EXPECT_FALSE(hp.startChange);
    // A rise snaps both fills.
    mate.characterVo->batHp = 50;
    bar.setHpValue(80);
    EXPECT_FLOAT_EQ(hp.ChangeColorFast->fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(hp.ChangeColorSlow->fillAmount, 0.8f);
    // A drop long after the last drain ended drains again, and one made while the hp bar is
    // hidden waits for it to show.
    Frames(10);
    mate.characterVo->batHp = 80;
    bar.setHpValue(60);
    // Five frames take the slow fill from 0.8 to 0.7. Had the ten idle frames before the drop
    // counted towards this drain, it would already be at 0.6.
    Frames(5);
    EXPECT_TRUE(hp.startChange);
    EXPECT_NEAR(hp.ChangeColorSlow->fillAmount, 0.7f, 1e-4);
    bar.setHpBarIsShow(false);
    Frames(10);
    EXPECT_NEAR(hp.ChangeColorSlow->fillAmount, 0.7f, 1e-4);
    bar.setHpBarIsShow(true);
    // The drain resumes from 0.7, not from where it would have been without the pause. Five frames
    // cover the remaining 0.1 and the sixth is margin, absorbed by the stop at 0.6.
    Frames(6);
    EXPECT_FLOAT_EQ(hp.ChangeColorSlow->fillAmount, 0.6f);
    EXPECT_FALSE(hp.startChange);
}

TEST_F(CharacterInfoBarTest, AMaximumOfZeroFromTheWireEmptiesTheBarInsteadOfDividingByZero) {
    Character& mate = Make(RoleType::PLAYER, {2, 0, 2}, 47, "Mate");
    mate.characterVo->batHpMax = 0;
    Bar(mate).setHpValue(50);
    EXPECT_EQ(Bar(mate).gradientAssembly->ChangeColorFast->fillAmount, 0.0f);
}

TEST_F(CharacterInfoBarTest, BarsOutsideTheFrustumHide) {
    Character& near = Make(RoleType::NPC, {1, 0, 1}, 48, "Near");
    Character& far = Make(RoleType::NPC, {400, 0, 0}, 49, "Far");
    Frames(2);
    EXPECT_TRUE(near.characterInfoBar->ActiveSelf());
    EXPECT_FALSE(far.characterInfoBar->ActiveSelf());
    // The character is moved, not its bar, and a single frame is enough for the bar to return.
    far.Trans().SetPosition(glm::vec3(2, 0, 2));
    // A hidden bar is placed and tested by its character, so it comes back.
    Frames(1);
    EXPECT_TRUE(far.characterInfoBar->ActiveSelf());
    // The bar sits over the head, above the near one's ground point on the overlay.
    EXPECT_NE(near.characterInfoBar->GetTransform().LocalPosition(), glm::vec3(1000, 1000, 0));
}

}  // namespace

namespace {

class HeadBarDumpTest : public HeadBarTest {};

TEST_F(HeadBarDumpTest, ABarPerCharacterAndTheNumbersInFlight) {
    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Character& npc = Make(RoleType::NPC, {1, 0, 1}, 20, "Elder");
    Character& wolf = Make(RoleType::MONSTER, {2, 0, 1}, 21, "Wolf");
    Frame();
    // The new hp is 93 and the change is -7, which gives the fill 0.93 and the float named minus7.
    // No frame runs before the dump, so the number is still in flight when it is counted.
    wolf.changeHp(93, -7, kHeroId, 0);
    (void)npc;
    std::ostringstream out;
    HeadBarDump::Write(out);
    const std::string text = out.str();
    // The player with the hero's id has a bar too, which makes three with the Elder and the Wolf.
    EXPECT_NE(text.find("head bars: 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("bar 20 name \"<color=#e09b01>Elder</color>\""), std::string::npos) << text;
    EXPECT_NE(text.find("bar 21 name \"Wolf\" hp hpFastRed 0.93"), std::string::npos) << text;
    EXPECT_NE(text.find("numbers in flight: 1\n  hpNumber minus7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("buff floats in flight: 0"), std::string::npos) << text;
}

}  // namespace

namespace {

class MonsterBarTest : public HeadBarTest {};

TEST_F(MonsterBarTest, AnOrdinaryMonstersBarShowsWhenTheHeroHitsAndHidesFiveSecondsLater) {
    NewMonsterPo row;
    row.subType = RoleType::MONSTER_ORDINARY;
    UseMonsterRows({{0, row}});  // the wolf's template id
    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    Frame();
    CharacterInfoBar& bar = Bar(wolf);
    EXPECT_FALSE(bar.hpBarShown());
    EXPECT_FLOAT_EQ(bar.gradientAssembly->GetTransform().LocalScale().x, 0.6f);
    EXPECT_EQ(bar.fastFill(), "hpFastRed");
    wolf.changeHp(90, -10, kHeroId, 0);
    EXPECT_TRUE(bar.hpBarShown());
    // The hit keeps the bar up for 5 seconds: at 49 frames 4.9 have passed and it shows, at 51 it
    // is 5.1 and it is hidden.
    Frames(49);
    EXPECT_TRUE(bar.hpBarShown());
    Frames(2);
    EXPECT_FALSE(bar.hpBarShown());
    // Hit again: shown again; dying hides it at once.
    wolf.changeHp(80, -10, kHeroId, 0);
    EXPECT_TRUE(bar.hpBarShown());
    // Death doesn't wait for the five seconds started by the second hit; the bar is gone without a
    // frame in between.
    wolf.die();
    EXPECT_FALSE(bar.hpBarShown());
}

TEST_F(MonsterBarTest, AnEliteWritesItsSpecialitiesAndABossKeepsItsBar) {
    NewMonsterPo elite;
    elite.subType = RoleType::MONSTER_ELITE;
    // The specialities arrive as one string split by '|', and the bar writes them with two spaces
    // between.
    elite.speciality = "快|狠|准";
    NewMonsterPo boss;
    boss.subType = RoleType::MONSTER_BOSS;
    UseMonsterRows({{1, elite}, {2, boss}});
    Character& first = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Elite");
    // The template id links the monster to its row and is set after Make, so the frame below must
    // run before the bar can reflect an elite or a boss.
    first.characterVo->monsterTemplateId = 1;
    Character& second = Make(RoleType::MONSTER, {1, 0, 2}, 22, "Boss");
    second.characterVo->monsterTemplateId = 2;
    Frame();
    EXPECT_EQ(Bar(first).txtDes->text, "快  狠  准");
    // No hit has landed, so a boss's bar shows from the start, unlike an ordinary monster's.
    EXPECT_TRUE(Bar(second).hpBarShown());
    EXPECT_EQ(Bar(second).fastFill(), "hpFastRed");
}

}  // namespace

namespace {

class TitleRefreshTest : public HeadBarTest {};

TEST_F(TitleRefreshTest, TitlesRefreshOnceASecondEvenWhileTheBarIsHidden) {
    HoldTextTitle(3, 2);
    Character& player = Make(RoleType::PLAYER, {1, 0, 1}, 42, "Li");
    Frame();
    player.characterInfoBar->SetActive(false);
    player.characterVo->title = 3;
    player.characterVo->titleNo = 3;
    player.characterVo->titleName = "Swordsman";
    CharacterInfoBar& bar = Bar(player);
    // Changing the title data alone leaves the bar untouched; only the timed refresh carries it
    // over.
    EXPECT_EQ(bar.titleName->text, "");
    // Eleven frames make 1.1 seconds, enough to pass one refresh wherever the count stood. The
    // refresh must therefore be driven from outside the bar's own object, which is inactive.
    Frames(11);
    EXPECT_EQ(bar.titleName->text, host::RichText::Escape("<Swordsman>"));
}

TEST_F(TitleRefreshTest, EachBarKeepsItsOwnSecondWhenBarsAreAddedAndRemoved) {
    HoldTextTitle(3, 2);
    auto entitle = [](Character& character, const std::string& name) {
        character.characterVo->title = 3;
        character.characterVo->titleNo = 3;
        character.characterVo->titleName = name;
    };
    Character& first = Make(RoleType::PLAYER, {1, 0, 1}, 42, "Li");
    // Gives the first bar a head start of half a second, so that the two bars fall due at
    // different frames.
    Frames(5);
    // Each bar made or destroyed finds the layer's bars again; neither restarts the first
    // bar's second.
    Character& second = Make(RoleType::PLAYER, {2, 0, 2}, 43, "Wang");
    Character& gone = Make(RoleType::PLAYER, {3, 0, 3}, 44, "Zhao");
    Frames(2);
    host::Engine::Destroy(gone.GetGameObject());
    entitle(first, "Swordsman");
    entitle(second, "Archer");
    // The first bar has now lived 5 + 2 + 4 = 11 frames and has refreshed; the second has lived 6
    // and has not. If making or destroying a bar restarted the count, the first would stand at 6
    // or 4 frames and its title would still be empty.
    Frames(4);
    EXPECT_EQ(Bar(first).titleName->text, host::RichText::Escape("<Swordsman>"));
    EXPECT_EQ(Bar(second).titleName->text, "");
    // Brings the second bar to 2 + 4 + 5 = 11 frames, just past its own second.
    Frames(5);
    EXPECT_EQ(Bar(second).titleName->text, host::RichText::Escape("<Archer>"));
}

}  // namespace
