/*
 * Drives floating hit numbers and buff floats through the calls a character receives (changeHp,
 * DoChangeHp, doPopUpBuff) and reads the outcome from the scene. A number in flight is a child of
 * hurtNumberLayer, and the sprite names under its "numBox" spell its digits. Time moves only when
 * a test steps frames, so each flight is checked just short of its end and again just past it. The
 * pools of HurtNumberMgr and BuffMgr are shared state: a finished float is parked there, and a
 * later one may take it out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "tests/world/headbar/HeadBarFixture.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "world/characters/CharacterDamageType.h"
#include "world/headbar/HurtNumberMgr.h"

namespace {

class FloatingNumbersTest : public HeadBarTest {
protected:
    // The sprite names of the digit images of a number object, in order.
    static std::vector<std::string> Digits(host::GameObject& number) {
        std::vector<std::string> names;
        // A labelled number is a container whose second child holds the box, so tests pass that
        // child here. An object without a box gives an empty list, which fails the comparison
        // instead of dereferencing null.
        host::GameObject* box = number.FindChild("numBox");
        if (!box) return names;
        for (std::size_t i = 0; i < box->ChildCount(); ++i)
            names.push_back(box->GetChild(i).GetComponent<host::Image>()->sprite.name);
        return names;
    }
    // Counts direct children, so a label and its digits inside one container count as a single
    // number.
    std::size_t InFlight() const { return layer->hurtNumberLayer->ChildCount(); }
};

TEST_F(FloatingNumbersTest, AHealToFullShowsNothing) {
    // Every id passes as a team mate, so the empty layer below must come from the full hit points
    // and not from the healer being a stranger.
    seams.Set(HeadBarSeams::Instance().isTeamMember, [](std::int64_t) { return true; });
    Character& mate = Make(RoleType::PLAYER, {1, 0, 1}, 20, "Mate");
    mate.characterVo->batHpMax = 1000;
    mate.characterVo->batHp = 650;
    // The arguments are the new hit points, the change, the id of the one who caused it and the
    // damage type bits. Here 650 + 350 = 1000 reaches batHpMax, so no number appears, yet the
    // record still takes the new value.
    mate.changeHp(1000, 350, 55, 0);
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_EQ(mate.characterVo->batHp, 1000);
}

TEST_F(FloatingNumbersTest, AHealOnAWoundedTeamMateRisesHundredAndFiftyInOneSecond) {
    seams.Set(HeadBarSeams::Instance().isTeamMember, [](std::int64_t) { return true; });
    Character& mate = Make(RoleType::PLAYER, {1, 0, 1}, 20, "Mate");
    mate.characterVo->batHpMax = 1000;
    mate.characterVo->batHp = 300;
    // 300 + 350 = 650 stays below the maximum of 1000, so this heal is shown, as plus3, plus5,
    // plus0.
    mate.changeHp(650, 350, 55, 0);
    ASSERT_EQ(InFlight(), 1u);
    // The handle turns false once its object is destroyed, so the end of the flight can be tested
    // without touching a dead object.
    host::Handle<host::GameObject> number(&layer->hurtNumberLayer->GetChild(0));
    EXPECT_EQ(number->Name(), "hpNumber");
    EXPECT_EQ(Digits(*number), (std::vector<std::string>{"plus3", "plus5", "plus0"}));
    const float start = number->GetTransform().Position().y;
    // Nine steps of 0.1 s stop at 0.9 s, before the one-second move is complete. The two further
    // steps reach 1.1 s, clear of any rounding at exactly one second.
    Frames(9);
    ASSERT_TRUE(number);
    EXPECT_LT(number->GetTransform().Position().y, start + 150);
    Frames(2);
    // Finished: the move completed at 150 up and the number went with it.
    EXPECT_FALSE(number);
}

TEST_F(FloatingNumbersTest, ACriticalBlockedHitShowsBlockBeforeCritDigits) {
    Character& hero = Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    wolf.characterVo->batHp = 100;
    // Bit 16 selects the critical digits and bit 8 adds the block label, so the combined value is
    // 65536 + 256 = 65792. The two are independent, which is why one hit can show both.
    const int damageType = (1 << 16) | (1 << 8);
    wolf.changeHp(58, -42, kHeroId, damageType);
    (void)hero;
    ASSERT_EQ(InFlight(), 1u);
    host::GameObject& container = layer->hurtNumberLayer->GetChild(0);
    EXPECT_EQ(container.Name(), "effectHpNumber");
    // Child order is part of what is checked: the label is child 0 and the digits are child 1.
    ASSERT_EQ(container.ChildCount(), 2u);
    host::GameObject& label = container.GetChild(0);
    host::GameObject& number = container.GetChild(1);
    EXPECT_EQ(label.GetComponent<host::Image>()->sprite.name, "block");
    EXPECT_EQ(Digits(number), (std::vector<std::string>{"crit4", "crit2"}));
    // The label sits in front of the number.
    EXPECT_LT(label.GetTransform().LocalPosition().x, number.GetTransform().LocalPosition().x);
    // The whole container punches up to 2.5 and settles back to 0.8.
    EXPECT_FLOAT_EQ(container.GetTransform().LocalScale().x, 0.8f);
    // The punch is over quickly, so it is sampled every 10 ms for 50 ms and the largest scale
    // kept. The bound is 2.0 and not the full 2.5 because a sample need not land on the peak.
    float biggest = 0;
    for (int i = 0; i < 5; ++i) {
        Frame(0.01);
        biggest = std::max(biggest, container.GetTransform().LocalScale().x);
    }
    EXPECT_GT(biggest, 2.0f);
    // This brings the total to 0.15 s. The scale has settled, but the flight is still running, so
    // the container reference is still valid.
    Frames(1);
    EXPECT_FLOAT_EQ(container.GetTransform().LocalScale().x, 0.8f);
}

TEST_F(FloatingNumbersTest, DamageByTheHeroShowsMinusDigitsShiftedByATenthOfTheRow) {
    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    wolf.changeHp(93, -7, kHeroId, 0);
    ASSERT_EQ(InFlight(), 1u);
    // Without a label there is no container, so the layer's child is the number itself.
    host::GameObject& number = layer->hurtNumberLayer->GetChild(0);
    EXPECT_EQ(Digits(number), (std::vector<std::string>{"minus7"}));
    // One digit makes a row one sprite wide, so a tenth of the row is 0.1 * kSpriteWidth, to the
    // left.
    EXPECT_FLOAT_EQ(number.FindChild("numBox")->GetTransform().LocalPosition().x,
                    -0.1f * HurtNumberMgr::kSpriteWidth);
    // An ordinary hit by the hero's side shows a hidden bar.
    EXPECT_TRUE(Bar(wolf).hpBarShown());
}

TEST_F(FloatingNumbersTest, NoNumberWhenNeitherSideIsTheHeros) {
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    Make(RoleType::PLAYER, {2, 0, 2}, 22, "Other");
    // Neither 21 nor 22 is kHeroId and no team seam is set. The hit still has to reach the record,
    // 100 - 10 = 90, although nothing is drawn.
    wolf.changeHp(90, -10, 22, 0);
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_EQ(wolf.characterVo->batHp, 90);
}

TEST_F(FloatingNumbersTest, TenDigitsBuildTenImages) {
    // Calls the builder directly, with no character or flight involved. Ten digits is the longest
    // a positive 32-bit int can be, so no value of that type needs more images.
    host::GameObject* number =
        HurtNumberMgr::getInstance().getNumberSprite(1, 1234567890, *layer->hurtNumberLayer);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(Digits(*number).size(), 10u);
    // A kind the builder doesn't know gives null, so a caller has to check before using the
    // result.
    EXPECT_EQ(HurtNumberMgr::getInstance().getNumberSprite(9, 5, *layer->hurtNumberLayer), nullptr);
}

// Numbers that finished a pooled flight wait in the pool of their kind; a later plain number of at
// most four digits takes one, rewrites its digits and gives it back when its flight ends.
class NumberPoolTest : public FloatingNumbersTest {
protected:
    // A finished number of the kind, parked in its pool as the end of a pooled flight leaves it.
    host::GameObject& Parked(int type) {
        HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
        // No test here expects an 8, so any digit left over from parking would show up in the
        // comparison. The object is built under the layer first because pooling works on a
        // finished number.
        host::GameObject& number = *numbers.getNumberSprite(type, 88888, *layer->hurtNumberLayer);
        numbers.poolNumberInList(number, type);
        return number;
    }
    // The same parking for numbers keyed by damage type. The type passed to the builder must match
    // the one passed to the pool, or the number would wait under the wrong key.
    host::GameObject& Parked(CharacterDamageType type) {
        HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
        host::GameObject& number = *numbers.getNumberSprite(type, 88888, *layer->hurtNumberLayer);
        numbers.poolNumberInList(number, type);
        return number;
    }
};

TEST_F(NumberPoolTest, APlainHitTakesItsNumberFromThePoolAndGivesItBackAtTheEnd) {
    HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
    // Parked before the hit, so the plain pool has one entry to offer. Parking switches the object
    // off and moves it to (1000, 1000, 0).
    host::Handle<host::GameObject> pooled(&Parked(1));
    EXPECT_FALSE(pooled->ActiveSelf());
    EXPECT_EQ(pooled->GetTransform().LocalPosition(), glm::vec3(1000, 1000, 0));
    ASSERT_EQ(numbers.pooledCount(1), 1u);

    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    wolf.changeHp(93, -7, kHeroId, 0);
    // No new object: the parked number shows the new digits.
    ASSERT_EQ(InFlight(), 1u);
    // Comparing addresses proves reuse; equal digits alone would also pass for a newly built
    // number.
    EXPECT_EQ(&layer->hurtNumberLayer->GetChild(0), pooled.Get());
    EXPECT_TRUE(pooled->ActiveSelf());
    EXPECT_EQ(Digits(*pooled), (std::vector<std::string>{"minus7"}));
    // The parked object was built with five digits. An offset of a tenth of one sprite shows that
    // the row is laid out again for the new length.
    EXPECT_FLOAT_EQ(pooled->FindChild("numBox")->GetTransform().LocalPosition().x,
                    -0.1f * HurtNumberMgr::kSpriteWidth);
    EXPECT_EQ(numbers.pooledCount(1), 0u);
    // 1.1 s outlasts the one-second flight, after which the count must return from 0 to 1.
    Frames(11);
    // Back in the pool, not destroyed.
    ASSERT_TRUE(pooled);
    EXPECT_FALSE(pooled->ActiveSelf());
    EXPECT_EQ(numbers.pooledCount(1), 1u);
    // The next hit by the hero's side takes it again, for three digits.
    wolf.changeHp(50, -43, kHeroId, 0);
    EXPECT_TRUE(pooled->ActiveSelf());
    EXPECT_EQ(Digits(*pooled), (std::vector<std::string>{"minus4", "minus3"}));
}

TEST_F(NumberPoolTest, EachKindHasItsPoolAndLongOrLabelledNumbersAreBuiltAnew) {
    HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
    // parkedKind names the pool that gets one number, damageType holds the bits given to changeHp,
    // and reused tells whether the hit must take that parked number.
    struct Case {
        const char* what;
        int parkedKind;
        int damageType;
        int damage;
        bool reused;
    };
    // Kind 1 is the plain pool and kind 4 the critical one. The length limit is tested on both
    // sides: 9999 has four digits and is reused, 10000 has five and is not.
    const Case cases[] = {
        {"a critical hit takes from the critical pool", 4, 1 << 16, -12, true},
        {"a critical hit finds nothing in the plain pool", 1, 1 << 16, -12, false},
        {"a plain hit finds nothing in the critical pool", 4, 0, -12, false},
        {"four digits still fit a pooled number", 1, 0, -9999, true},
        {"five digits are built anew", 1, 0, -10000, false},
        {"a labelled hit is built with its label", 1, 2 << 16, -12, false},
    };
    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    int id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left in the pools, so each count below concerns only the
        // number parked for this case.
        HurtNumberMgr::ResetForTests();
        host::Handle<host::GameObject> pooled(&Parked(c.parkedKind));
        Character& target = Make(RoleType::MONSTER, {1, 0, 1}, ++id, "Wolf");
        // The usual 100 hit points would not survive the largest hit; with 20000, a hit of 10000
        // leaves 10000.
        target.characterVo->batHpMax = 20000;
        target.characterVo->batHp = 20000;
        target.changeHp(20000 + c.damage, c.damage, kHeroId, c.damageType);
        EXPECT_EQ(pooled->ActiveSelf(), c.reused);
        // A reused number is in flight, so its pool is empty; otherwise the parked one is still
        // waiting and the count stays 1.
        EXPECT_EQ(numbers.pooledCount(c.parkedKind), c.reused ? 0u : 1u);
        // Lets the flight end within its own case, before the pools are reset for the next one.
        Frames(12);
    }
}

TEST_F(NumberPoolTest, ThePoolDropsNumbersTheSceneChangeDestroyed) {
    HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
    Parked(1);
    UIManager::HideUI(CharacterInfoLayer::NAME, true, false);
    Frame();
    // The layer owned the parked object, so the pool's entry now refers to something destroyed.
    // Such an entry must neither be counted nor handed out, hence also the null below.
    EXPECT_EQ(numbers.pooledCount(1), 0u);
    EXPECT_EQ(numbers.getNumberByPool(1, 5), nullptr);
}

// The newer sheet's numbers, by damage type: the digits and labels of "SpriteSheet/NewBattleNumber".
TEST_F(NumberPoolTest, DamageTypeNumbersUseTheNewSheetAndItsLabelLayout) {
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    wolf.characterVo->damageHeight = 7;  // not read by this sheet's numbers
    // The first type picks the digit sprites, the second the label, and the amount is passed
    // without a sign. Default as the second type means no label.
    wolf.DoChangeHp(CharacterDamageType::DamageCrit, CharacterDamageType::DamageBlock, 42);
    ASSERT_EQ(InFlight(), 1u);
    host::GameObject& container = layer->hurtNumberLayer->GetChild(0);
    EXPECT_EQ(container.Name(), "effectHpNumber");
    ASSERT_EQ(container.ChildCount(), 2u);
    host::GameObject& label = container.GetChild(0);
    host::GameObject& number = container.GetChild(1);
    EXPECT_EQ(label.GetComponent<host::Image>()->sprite.name, "DamageBlock");
    // Both parts share a shift of -10, and the label lies another half sprite width to the left of
    // the digits.
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().x, -0.5f * HurtNumberMgr::kSpriteWidth - 10);
    EXPECT_FLOAT_EQ(number.GetTransform().LocalPosition().x, -10);
    EXPECT_EQ(Digits(number), (std::vector<std::string>{"DamageCrit4", "DamageCrit2"}));
    // Without a body renderer the number starts 4 m over the feet.
    const glm::vec3 expected = SceneObjectUtil::worldToUI(glm::vec3(1, 4, 1));
    EXPECT_NEAR(container.GetTransform().Position().x, expected.x, 0.01f);
    EXPECT_NEAR(container.GetTransform().Position().y, expected.y, 0.01f);
    // A critical number punches, then settles back to 0.8.
    EXPECT_FLOAT_EQ(container.GetTransform().LocalScale().x, 0.8f);
    Frames(11);
    // Checked before anything is parked below, because parking builds its object under this same
    // layer.
    EXPECT_EQ(InFlight(), 0u);

    // A plain number of the type comes from the type's pool and goes back to it.
    HurtNumberMgr& numbers = HurtNumberMgr::getInstance();
    host::Handle<host::GameObject> pooled(&Parked(CharacterDamageType::SelfDamage));
    // The critical variant has a pool of its own, so parking a SelfDamage number must leave it
    // empty.
    EXPECT_EQ(numbers.pooledCount(CharacterDamageType::SelfDamageCrit), 0u);
    wolf.DoChangeHp(CharacterDamageType::SelfDamage, CharacterDamageType::Default, 5);
    EXPECT_TRUE(pooled->ActiveSelf());
    EXPECT_EQ(Digits(*pooled), (std::vector<std::string>{"SelfDamage5"}));
    Frames(11);
    ASSERT_TRUE(pooled);
    EXPECT_EQ(numbers.pooledCount(CharacterDamageType::SelfDamage), 1u);
}

TEST_F(NumberPoolTest, DamageTypeNumbersSkipAHealAtFullAndAnotherLeadersCompanion) {
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    // Make gives the wolf 100 of 100, so there is nothing to heal and no number is shown.
    wolf.DoChangeHp(CharacterDamageType::Cure, CharacterDamageType::Default, 30);
    EXPECT_EQ(InFlight(), 0u) << "at full hit points";
    Character& pet = Make(RoleType::KNIGHT, {2, 0, 2}, 22, "Pet");
    pet.characterVo->leaderId = 99;
    pet.DoChangeHp(CharacterDamageType::Damage, CharacterDamageType::Default, 30);
    EXPECT_EQ(InFlight(), 0u) << "another player's companion";
    // Only the leader changes between the two hits on the companion, so the leader id alone
    // decides whether the number appears.
    pet.characterVo->leaderId = kHeroId;
    pet.DoChangeHp(CharacterDamageType::Damage, CharacterDamageType::Default, 30);
    EXPECT_EQ(InFlight(), 1u) << "the hero's companion";
    wolf.characterVo->batHp = 50;
    wolf.DoChangeHp(CharacterDamageType::Cure, CharacterDamageType::Default, 30);
    // No frame has run since the companion's number started, so it is still in flight and the heal
    // makes two.
    EXPECT_EQ(InFlight(), 2u) << "a heal on a wounded character";
}

class BuffFloatsTest : public HeadBarTest {};

TEST_F(BuffFloatsTest, AKindFourFloatEndsHundredAndFiftyLeftAndTenBelow) {
    host::GameObject& buff = BuffMgr::getInstance().getBuffSprite(1, *layer->buffLayer, 4);
    host::Handle<host::GameObject> held(&buff);
    const glm::vec3 start(10, 20, 0), foot(12, 5, 0);
    // The final false marks the float as not pooled, so it is destroyed at the end. The target
    // mixes both points: x is 12 - 150 = -138 from the foot, y is 20 - 10 = 10 from the start.
    TweenEffectController::instance()->doBuffMove(buff, start, foot, 4, 1, false);
    Frames(14);
    // 1.4 s + 0.09 s = 1.49 s is just short of the 1.5 s flight, so the position can still be
    // read, within a tolerance of 3. The next 0.02 s crosses the end.
    Frame(0.09);
    ASSERT_TRUE(held);
    EXPECT_NEAR(buff.GetTransform().Position().x, foot.x - 150, 3);
    EXPECT_NEAR(buff.GetTransform().Position().y, start.y - 10, 3);
    Frame(0.02);
    // Not from the pool: destroyed at the end.
    EXPECT_FALSE(held);
}

TEST_F(BuffFloatsTest, APooledFloatReturnsAfterOneAndAHalfSeconds) {
    BuffMgr& buffs = BuffMgr::getInstance();
    buffs.initBuffToPool();
    ASSERT_EQ(buffs.LiveCount(), 20u);
    // A second fill while floats remain builds nothing.
    buffs.initBuffToPool();
    EXPECT_EQ(buffs.LiveCount(), 20u);
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    // Takes one float out of the pool, leaving 19. It is still out after 1.4 s and back by 1.6 s.
    wolf.doPopUpBuff(1, 4);
    EXPECT_EQ(buffs.LiveCount(), 19u);
    Frames(14);
    EXPECT_EQ(buffs.LiveCount(), 19u);
    Frames(2);
    ASSERT_EQ(buffs.LiveCount(), 20u);
    // A returning float is appended, so the last entry is the one that has just flown.
    host::GameObject& back = *buffs.buffPool.back();
    EXPECT_FALSE(back.ActiveSelf());
    EXPECT_EQ(back.GetTransform().LocalPosition(), glm::vec3(1000, 1000, 0));
}

TEST_F(BuffFloatsTest, AfterASceneChangeThePoolGivesTwentyLiveFloats) {
    BuffMgr& buffs = BuffMgr::getInstance();
    buffs.initBuffToPool();
    // The scene change destroys the layer with every float under it.
    UIManager::HideUI(CharacterInfoLayer::NAME, true, false);
    Frame();
    EXPECT_EQ(buffs.LiveCount(), 0u);
    EXPECT_EQ(buffs.getBuffByPool(), nullptr);
    // The fixture's layer pointer still refers to the destroyed layer, so the new one is kept
    // separately and used below.
    CharacterInfoLayer* again = CharacterInfoLayer::Show();
    ASSERT_NE(again, nullptr);
    buffs.initBuffToPool();
    ASSERT_EQ(buffs.LiveCount(), 20u);
    // Checks each entry and not just the count, since a float left from the old layer would have
    // another parent or none.
    for (const auto& entry : buffs.buffPool) EXPECT_EQ(entry->Parent(), again->buffLayer.Get());
}

TEST_F(BuffFloatsTest, KindsWithoutAHintNeedNoRow) {
    // No row is loaded for this id, so kinds 0 and 7 must get their result without one.
    EXPECT_EQ(BuffMgr::getBuffName(123456, 0), "");
    EXPECT_EQ(BuffMgr::getBuffName(123456, 7), "");
}

}  // namespace
