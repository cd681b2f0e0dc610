/*
 * Checks what is attached to a player besides its body: weapons on the hand bones, wings, the
 * mount, the shadow, hand trails and the skin's texture. The tests fill in characterVo or cache
 * rows, dress the player, and then look at which object hangs where, on which layer, and whether
 * it was replaced or kept. Some parts appear within the call, others only after a frame or a short
 * delay, so the frames run before a check are part of what is tested. The rest cover rows that the
 * jump tests also use and the weapons handed to previews.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "assets/AssetSeams.h"
#include "core/records/FlyingEffectPo.h"
#include "host/scene/Renderer.h"
#include "tests/world/PlayerFixture.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/Robot.h"
#include "world/effects/WingEffect.h"

namespace {

TEST_F(PlayerWorld, WeaponsHangOnTheBonesTheirRowsName) {
    Player& player = MakePlayer(77);
    Dress(player);
    host::GameObject& body = *player.modelObj;

    player.addWeapon(kSword);
    ASSERT_TRUE(player.goWeapon);
    EXPECT_EQ(Weapon(body, "Bip001 R Hand"), player.goWeapon.Get());
    EXPECT_EQ(player.goWeapon->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));

    // The pair fills both hands and takes the sword's place, so goWeapon now points at the right
    // blade.
    player.addWeapon(kPair);
    EXPECT_EQ(Weapon(body, "Bip001 L Hand"), player.goWeaponLeft.Get());
    EXPECT_EQ(Weapon(body, "Bip001 R Hand"), player.goWeapon.Get())
        << "the sword is gone, the right blade there";
    ASSERT_TRUE(player.goWeapon);
    EXPECT_EQ(player.goWeapon->Name(), "RightBlade");

    // The log is emptied so that the message can only come from this weapon. Its bone is missing
    // from the body, and the earlier pair is gone all the same: a weapon that cannot be hung
    // leaves both hands empty.
    logged.clear();
    player.addWeapon(kTailSword);
    EXPECT_FALSE(player.goWeapon);
    EXPECT_FALSE(player.goWeaponLeft);
    EXPECT_TRUE(Logged("尾剑 武器骨骼节点：Bip001 Tail 未找到"));

    // A missing row makes nothing; an invisible player's weapon is hidden.
    player.addWeapon(3999);
    EXPECT_FALSE(player.goWeapon);
    player.setVisibel(false);
    player.addWeapon(kSword);
    ASSERT_TRUE(player.goWeapon);
    EXPECT_FALSE(player.goWeapon->ActiveSelf());
    // Visibility of the player wins over the request to show the weapon.
    player.showOrHideWeapon(true);
    EXPECT_FALSE(player.goWeapon->ActiveSelf()) << "not shown while the player is invisible";
}

TEST_F(PlayerWorld, TheWeaponOfAModelIsBoundAMomentAfterTheModel) {
    Player& player = MakePlayer(77);
    // The weapon's id has to be set before the model arrives, as nothing here calls addWeapon.
    player.characterVo->weaponAvatar = kSword;
    Dress(player);
    EXPECT_FALSE(player.goWeapon);
    // Right after dressing there is no weapon yet; 0.15 s on the clock and one engine step are
    // enough to bring it.
    clock.Advance(0.15);
    engine->Step();
    EXPECT_TRUE(player.goWeapon);
    EXPECT_TRUE(player.IsLoadOk);
}

// The hero's wing renders on layer 11, or on layer 0 under the fashion view's camera; it hangs on the
// mount while the player rides.
TEST_F(PlayerWorld, TheHerosWingLayerFollowsTheFashionView) {
    for (const bool viewOpen : {false, true}) {
        seams.Set(PlayerSeams::Instance().isViewOpen, [viewOpen] { return viewOpen; });
        Hero& hero = MakePlayer<Hero>(kHeroId);
        Dress(hero);
        hero.addBodyWing(kWing);
        ASSERT_TRUE(hero.bodyEffect);
        EXPECT_EQ(hero.bodyEffect->Name(), "wing");
        EXPECT_EQ(hero.bodyEffect->Parent(), &hero.GetGameObject());
        const int layer = viewOpen ? 0 : 11;
        EXPECT_EQ(hero.bodyEffect->Layer(), layer) << viewOpen;
        ASSERT_GT(hero.bodyEffect->ChildCount(), 0u);
        EXPECT_EQ(hero.bodyEffect->GetChild(0).FindChild("Tip")->Layer(), layer) << "and all below it";
        auto* effect = hero.bodyEffect->GetComponent<WingEffect>();
        ASSERT_NE(effect, nullptr);
        // The division drops the remainder: 2500 / 1000 gives 2, not 2.5.
        EXPECT_FLOAT_EQ(effect->showInterval, 2) << "the dress row's 2500 ms in whole seconds";

        // The wing was added directly, so its id is also put in characterVo, together with the
        // horse's, before mounting. Afterwards the wing's parent is the horse and no longer the
        // hero.
        hero.characterVo->wingAvatar = kWing;
        hero.characterVo->horseResourceId = kHorse;
        hero.addHorse();
        ASSERT_TRUE(hero.horse);
        ASSERT_TRUE(hero.bodyEffect);
        EXPECT_EQ(hero.bodyEffect->Parent(), &hero.horse->GetGameObject());
        hero.dispose();
        Frame();
    }
    // Another player's wing keeps the layer it came with.
    Player& other = MakePlayer(77);
    other.addBodyWing(kWing);
    ASSERT_TRUE(other.bodyEffect);
    EXPECT_EQ(other.bodyEffect->Layer(), 0);
    // Removal clears the id as well as the object. With the id left in place, the periodic refresh
    // tested below would make the wing again.
    other.removeBodyWing();
    EXPECT_FALSE(other.bodyEffect);
    EXPECT_EQ(other.characterVo->wingAvatar, 0);
}

// Every 800th frame the wing is played again, or made when the player should wear one and has none.
TEST_F(PlayerWorld, TheWingIsRefreshedEvery800Frames) {
    int replayed = 0;
    seams.Set(PlayerSeams::Instance().playEffect, [&replayed](host::GameObject&) { ++replayed; });
    Player& bare = MakePlayer(77);
    bare.characterVo->wingAvatar = kWing;
    Player& winged = MakePlayer(78);
    winged.addBodyWing(kWing);
    ASSERT_TRUE(winged.bodyEffect);
    // Neither a new wing nor a replay may come in the first 799 frames.
    for (int frame = 0; frame < 799 && !bare.bodyEffect; ++frame) Frame();
    EXPECT_FALSE(bare.bodyEffect);
    EXPECT_EQ(replayed, 0);
    // These frames bring the total to 1600, which takes in more than one refresh, so the replays
    // are only bounded from below.
    Frames(801);
    EXPECT_TRUE(bare.bodyEffect);
    EXPECT_GE(replayed, 1);
}

TEST_F(PlayerWorld, AWingWithoutADressRowIsLoggedAndBuildsNothing) {
    // The id gets a resource entry but no dress row. The callback must then not run at all, rather
    // than hand over a half-built wing.
    Cache(4002, R"({"name": "Bare"})");
    bool arrived = false;
    SceneObjectFactory::createWing(4002, [&](host::GameObject&) { arrived = true; });
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(Logged("Dress配置表缺失4002"));
}

TEST_F(PlayerWorld, AnAvatarWithoutChangesOnlyDressesTheSkinAgain) {
    BundleOf("dress_texture_bundle_1002_1.bundle", {{"Textures/1002_1.texture", "width=256\nheight=256\n"}});
    Player& player = MakePlayer(77);
    CharacterVo& vo = *player.characterVo;
    vo.modelAvatar = 1101;
    vo.weaponAvatar = kSword;
    vo.wingAvatar = kWing;
    Dress(player);
    Frames(5);
    // The addresses are kept so that the comparison below tells an object left alone from an equal
    // one built anew.
    const host::GameObject* model = player.modelObj.Get();
    const host::GameObject* weapon = player.goWeapon.Get();
    const host::GameObject* wing = player.bodyEffect.Get();
    auto& skin = *model->GetComponentInChildren<host::SkinnedMeshRenderer>(true);
    // With the textures cleared, a name found there later proves that the skin was dressed again.
    skin.materials.front().textures.clear();

    // The dress changes while the model, weapon and wing ids passed below stay the same, so only
    // the texture may differ afterwards.
    vo.bodyDressId = kBodyDress;
    player.updateAvatar(1101, kSword, kWing, 0, false);
    Frames(10);
    EXPECT_EQ(player.modelObj.Get(), model);
    EXPECT_EQ(player.goWeapon.Get(), weapon);
    EXPECT_EQ(player.bodyEffect.Get(), wing);
    EXPECT_EQ(skin.materials.front().textures["_MainTex"], "1002_1");

    // In a camouflage form nothing is dressed.
    skin.materials.front().textures.clear();
    // The last argument marks the camouflage form: the same ids now leave the cleared textures
    // empty, and m_isCamera records the form.
    player.updateAvatar(1101, kSword, kWing, 0, true);
    Frames(10);
    EXPECT_TRUE(skin.materials.front().textures.empty());
    EXPECT_TRUE(player.m_isCamera);
}

TEST_F(PlayerWorld, AChangedWingIsReplaced) {
    Player& player = MakePlayer(77);
    Dress(player);
    // 0 for the model and the weapon leaves both alone; only the wing id differs from what the
    // player has, and it is also written to characterVo.
    player.updateAvatar(0, 0, kWing, 0, false);
    ASSERT_TRUE(player.bodyEffect);
    EXPECT_EQ(player.characterVo->wingAvatar, kWing);
    EXPECT_FALSE(player.goWeapon) << "a weapon id of 0 is no change";
}

// The jump effect and hand trail tests rest on these rows. A column that failed to load and read
// as 0 would look like an effect meant to stay silent, so the values are checked here on their
// own.
TEST_F(PlayerWorld, TheFixtureWingRowsReadEveryColumn) {
    const FlyingEffectPo* row = StaticDataManager::Instance().GetStaticData<FlyingEffectPo>(kWingDress);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->first, 150201);
    EXPECT_EQ(row->trail1, 150205);
    EXPECT_EQ(row->fifth, 150206);
    EXPECT_EQ(row->trail2, 150207);
    const FlyingEffectPo* plain =
        StaticDataManager::Instance().GetStaticData<FlyingEffectPo>(kPlainWingDress);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->second, 0);
}

TEST_F(PlayerWorld, TheDefaultDressOfACareerIsItsEntryInTheCreationRow) {
    // Careers 1 and 6 have entries, while 0, 7 and -1 fall outside the row and give 0 instead of
    // failing. The first pair names the type, and the bare braces after it take that type.
    for (const auto& [career, dress] : {std::pair{0, 0}, {1, 2001}, {2, 2002}, {6, 2006}, {7, 0}, {-1, 0}})
        EXPECT_EQ(SceneObjectFactory::getDefaultDressId(career), dress) << career;
}

// The weapons come from the world's factory, their rows from the asset manager's records.
TEST_F(PlayerWorld, PreviewsTakeTheirWeaponsFromTheFactoryAndTheirRowsFromTheAssets) {
    // The two calls fill different seams: the factory provides the weapons, the asset side the
    // rows. Both are needed before the check that all three are filled.
    SceneObjectFactory::InstallForPreviews();
    InstallAssetSeams();
    PreviewSeams& previews = PreviewSeams::Instance();
    ASSERT_TRUE(previews.createWeapon.Filled() && previews.getResourcePo.Filled() &&
                previews.GetSkinTexture.Filled());
    const auto row = previews.getResourcePo(kSword);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->bonePath, "Bip001 R Hand");
    EXPECT_FALSE(previews.getResourcePo(3999).has_value());
    std::string made;
    int slot = -1;
    // The index given here comes back unchanged in the callback, which lets a preview tell its
    // weapon slots apart.
    previews.createWeapon(kLeftBlade, 1, [&](host::GameObject& weapon, int index) {
        made = weapon.Name();
        slot = index;
    });
    EXPECT_EQ(made, "LeftBlade");
    EXPECT_EQ(slot, 1);
    // The seams are shared by the whole process, so they are put back for the tests that follow.
    ResetAssetSeams();
    PreviewSeams::ResetForTests();
}

TEST_F(PlayerWorld, ARobotStandsOnItsShadow) {
    Cache(150003, R"({"name": "Shadow"})");
    Robot& robot = MakePlayer<Robot>(20001);
    // Set before the first frame, which is when the shadow is made from the entry cached above.
    robot.characterVo->type = RoleType::ROBOT;
    Frame();
    ASSERT_TRUE(robot.shadow);
    EXPECT_EQ(robot.shadow->Parent(), &robot.GetGameObject());
}

TEST_F(PlayerWorld, TheHeroesClipsBringItsHandTrailsFromTheWingOrTheClan) {
    // 150205 is the trail1 column of the full wing row; the other two ids are the trails of clan 1
    // and clan 2.
    Cache(150205, R"({"name": "WingTrail"})");
    Cache(150039, R"({"name": "SwordTrail"})");
    Cache(150026, R"({"name": "BladeTrail"})");
    struct Case {
        int clan;
        int wingDress;
        const char* trail;
    };
    const Case cases[] = {
        {1, kWingDress, "WingTrail"},
        {1, 0, "SwordTrail"},
        {2, 0, "BladeTrail"},
        {2, 4999, "BladeTrail"},  // wings without their row trail as the clan does
    };
    for (const Case& c : cases) {
        Hero& hero = MakePlayer<Hero>(kHeroId);
        hero.characterVo->clanId = c.clan;
        hero.characterVo->wingDressId = c.wingDress;
        Dress(hero);
        // The trails are looked for one engine step after dressing, and both hands get one.
        engine->Step();
        ASSERT_TRUE(hero.handTrailEffect) << c.clan << " " << c.wingDress;
        ASSERT_TRUE(hero.handTrailEffectLeft) << c.clan << " " << c.wingDress;
        EXPECT_EQ(hero.handTrailEffect->Name(), c.trail);
        EXPECT_EQ(hero.handTrailEffect->Parent()->Name(), "Bip001 R Hand");
        EXPECT_EQ(hero.handTrailEffectLeft->Parent()->Name(), "Bip001 L Hand");
        // The hero is destroyed and the engine stepped before the next case makes another with the
        // same id.
        host::Engine::Destroy(hero.GetGameObject());
        engine->Step();
    }

    // Another player keeps its hands bare.
    Player& other = MakePlayer(77);
    Dress(other);
    engine->Step();
    EXPECT_EQ(Weapon(*other.modelObj, "Bip001 R Hand"), nullptr);
}

}  // namespace
