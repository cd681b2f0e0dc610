// The display limit on other characters' skill effects: which skills and characters count against
// it, and the refusal once the limit is reached.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "tests/assets/BundleWorld.h"
#include "tests/combat/effect/EffectTestSupport.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace {

// Writes a small bundle with three skills and a display limit of 2, then asks EffectHelper which
// characters' effects count and when a new one is refused. The ids here must match the rows
// written in SetUp, whose effectShow values 0, 1 and 2 select the three behaviours. IsLimit gives
// the answer for a character and a skill; GetEffectItem marks the effect with it, and opening or
// closing a marked effect moves the shared count. That count and the limit are static, so they are
// reset before and after a test.
constexpr std::int32_t kCounted = 30001;
constexpr std::int32_t kFriendsOnly = 30002;
constexpr std::int32_t kNever = 30003;

class EffectLimitTest : public BundleWorld {
protected:
    void SetUp() override {
        // Comes first because the base prepares the package folder that the tables are written
        // into below.
        BundleWorld::SetUp();
        ResetEffects();
        host::BundleWriter tables;
        tables.Add("Config/NewSkill.xml", R"(<RECORDS>
            <R id="30001" name="a" effectShow="0"/>
            <R id="30002" name="b" effectShow="1"/>
            <R id="30003" name="c" effectShow="2"/></RECORDS>)");
        // Row 350 holds the limit. A param of 2 is small enough to reach with two open effects.
        tables.Add("Config/SystemParam.xml", R"(<RECORDS>
            <R id="350" name="effects" param="2"/></RECORDS>)");
        std::string error;
        const fs::path file = package / "tables" / StaticDataManager::kNormalBundle;
        fs::create_directories(file.parent_path());
        // A fatal failure here ends SetUp, and the test framework then skips the test body, so no
        // test runs without its tables.
        ASSERT_TRUE(tables.Write(file, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Open(StaticDataManager::kNormalBundle, file, error)) << error;
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        CacheEffectTemplate("Effect/fx");
    }
    void TearDown() override {
        ResetEffects();
        SceneController::ResetForTests();
        BundleWorld::TearDown();
    }

    // The record gets its id before the controller receives the character. Nothing else in the
    // record is set here; the cases differ by the component type T.
    template <class T>
    T& Add(std::int32_t id) {
        auto& object = host::GameObject::Create("c" + std::to_string(id));
        T& character = object.AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        controller->addCharacter(character);
        return character;
    }

    SceneController* controller = nullptr;
};

TEST_F(EffectLimitTest, EachSkillSaysWhoseEffectsCountAgainstTheLimit) {
    Hero& hero = Add<Hero>(1);
    Monster& monster = Add<Monster>(2);
    Player& player = Add<Player>(3);
    Character& npc = Add<Character>(4);
    struct Case {
        Character* who;
        std::int32_t skill;
        bool limited;
    };
    // With kCounted the monster and the plain character are limited but the hero is not; with
    // kFriendsOnly just the player is. A skill that never counts, an id without a row and a null
    // character all give false.
    const Case cases[] = {
        {&hero, kCounted, false},        {&monster, kCounted, true},    {&npc, kCounted, true},
        {&monster, kFriendsOnly, false}, {&player, kFriendsOnly, true}, {&npc, kFriendsOnly, false},
        {&monster, kNever, false},       {&monster, 99999, false},      {nullptr, kCounted, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectHelper::IsLimit(c.who, c.skill), c.limited)
            << (c.who ? c.who->characterVo->id : 0) << " skill " << c.skill;
    }
}

TEST_F(EffectLimitTest, ALimitedEffectIsRefusedOnceTheLimitIsShown) {
    Add<Monster>(2);
    std::vector<std::unique_ptr<FakeOwner>> owners;
    // Makes a new owner for each request, since an owner holds one effect per path and would get
    // its first one back. The vector stores pointers, so earlier owners keep their address as it
    // grows.
    auto Take = [&owners](std::int32_t skill) {
        owners.push_back(std::make_unique<FakeOwner>());
        return EffectHelper::GetEffectItem("Effect/fx", owners.back().get(), 300, false, 3, false, "", skill,
                                           2, 0);
    };
    EffectCache* first = Take(kCounted);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isLimit);
    EXPECT_EQ(EffectHelper::EffectDisplayLimit, 2) << "read from system parameter 350";
    // The count moves when a marked effect opens, not when it is handed out, so both effects must
    // be opened before the limit of 2 is reached.
    first->Open(1, 1);
    EffectCache* second = Take(kCounted);
    ASSERT_TRUE(second);
    second->Open(1, 1);
    EXPECT_EQ(EffectHelper::EffectDisplayCur, 2);
    EXPECT_EQ(Take(kCounted), nullptr) << "the limit is reached";
    EXPECT_NE(Take(kNever), nullptr) << "a skill that does not count is not refused";
    // Closing brings the count from 2 to 1, below the limit, so the next request succeeds.
    second->Close();
    EXPECT_NE(Take(kCounted), nullptr) << "a closed effect gives its place back";
}

}  // namespace
