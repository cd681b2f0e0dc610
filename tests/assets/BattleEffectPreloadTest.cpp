/*
 * Checks that ResourcesMgr::preLoadBattleEffect turns resource rows into a list of effect names
 * and fills EffectHelper's pool with them. Names travel from a row's animation number to its
 * action configuration, from there to add-effect events and to the ballistic templates of bound
 * attacks, and two fixed names come last. Templates arrive over later frames through the bundle
 * loader and stay in the asset cache, so a test has to step frames before looking at them. The
 * table, the configurations and the attacks must all be in place before the preload call, because
 * a second call does nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BundleWorld.h"
#include "assets/AssetCombatSeams.h"
#include "assets/CacheManager.h"
#include "assets/ResourcesMgr.h"
#include "combat/RegisterCombatClasses.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"
#include "combat/effect/EffectHelper.h"
#include "host/widgets/Resources.h"

namespace {

class BattleEffectWorld : public BundleWorld {
protected:
    // The engine and package come first, then the combat seams, without which the preload finds no
    // effect names in the rows.
    void SetUp() override {
        BundleWorld::SetUp();
        host::Resources::ResetForTests();
        InstallCombatSeams();
    }
    // Pool, configurations and cache are static and outlive a test, so each is emptied here, while
    // the engine that BundleWorld::TearDown destroys still exists.
    void TearDown() override {
        AssetCombatSeams::ResetForTests();
        EffectHelper::ResetForTests();
        ActionConfig::ResetForTests();
        AttackConfig::ResetForTests();
        AssetsManager::CacheManager<AssetObject>::ResetForTests();
        host::Resources::ResetForTests();
        BundleWorld::TearDown();
    }
    // Looks up with find, not operator[], so that asking for a path never adds it; the later check
    // that "plain" is forgotten depends on this.
    static std::size_t PoolSize(const std::string& path) {
        auto it = EffectHelper::pool.find(path);
        return it == EffectHelper::pool.end() ? 0 : it->second.size();
    }
};

// Two actions: add-scene-object events (one of another kind, one empty), bound attacks (one
// without an id, one unknown), and a name asked twice.
constexpr const char* kConfig12 = R"({"datas": [
    {"events": [{"eventType": 8, "strParam": "fx_a"}, {"eventType": 3, "strParam": "not_an_effect"},
                {"eventType": 8, "strParam": ""}],
     "bindAttacks": [{"bindAttackId": 5}, {}, {"bindAttackId": 6}]},
    {"events": [{"eventType": 8, "strParam": "fx_a"}]}]})";

TEST_F(BattleEffectWorld, PreloadsTheCommonBattleEffectsOnceAndKeepsThemThroughAClear) {
    ResourceRows(R"(<R id="140001" profab="Role/A" type="1" animation="12"/>)"
                 R"(<R id="140002" profab="Role/B" type="1" animation="-1"/>)"
                 R"(<R id="140007" profab="Role/C" type="1" animation="13"/>)");
    host::Resources::Instance().Add("Action/Configs/12", kConfig12);
    AttackConfig::SetCurrent(AttackConfig::Parse(
        R"({"attacks": [{"skillId": 5, "ballistic": [{"template": "fx_b"}, {"template": ""}]}]})"));
    // Only fx_a gets a bundle. fx_b is still listed and pooled, but its template can never load.
    BundleOf("effect_bundle_fx_a.bundle", {{"Effect/fx_a.json", R"({"name": "fx_a"})"}});

    ResourcesMgr& manager = ResourcesMgr::getInstance();
    EXPECT_FALSE(manager.LoadResList().has_value());
    manager.preLoadBattleEffect();
    // 140002 has no configuration, 140003 no row, 140007's configuration is missing.
    const std::vector<std::string> expected{"fx_a", "fx_b", "fx_a", "zhixiang_101", "zhixiang_103"};
    // Row 140001 leads to configuration 12. Its first action gives fx_a from the type 8 event and
    // fx_b from attack 5, while type 3, the empty strings, the missing id and the unknown attack 6
    // give nothing. The second action gives fx_a again. Duplicates are kept, hence two pooled fx_a
    // effects.
    ASSERT_TRUE(manager.LoadResList().has_value());
    EXPECT_EQ(*manager.LoadResList(), expected);
    EXPECT_EQ(PoolSize("fx_a"), 2u);
    EXPECT_EQ(PoolSize("fx_b"), 1u);
    EXPECT_EQ(PoolSize("zhixiang_103"), 1u);
    for (const auto& [path, idle] : EffectHelper::pool) {
        for (const EffectCache* effect : idle) {
            EXPECT_EQ(effect->capacityLimit, 3) << path;
            EXPECT_TRUE(effect->nodelete) << path;
        }
    }

    manager.preLoadBattleEffect();
    EXPECT_EQ(*manager.LoadResList(), expected);
    EXPECT_EQ(PoolSize("fx_a"), 2u) << "the second call preloads nothing";

    // The pooled effects exist at once, but their templates come through the asynchronous loader
    // and need a few frames.
    Frames(5);
    const auto cached = AssetsManager::CacheManager<AssetObject>::Instance().GetCachedItem("fx_a");
    ASSERT_TRUE(cached) << "the template is kept by its path";
    EXPECT_TRUE(cached->DontRelease());
    for (const EffectCache* effect : EffectHelper::pool.at("fx_a")) {
        ASSERT_TRUE(effect->effectTemplate);
        EXPECT_EQ(effect->effectTemplate->name, "fx_a");
    }
    EXPECT_FALSE(AssetsManager::CacheManager<AssetObject>::Instance().GetCachedItem("fx_b")) << "no bundle";

    // Leaves one ordinary effect in the pool, for contrast with the preloaded ones that carry
    // nodelete.
    EffectHelper::GetEffectItem("plain", nullptr, 0, false, 1, false, "", 0, 0, 0);
    EXPECT_EQ(PoolSize("plain"), 1u);
    manager.clearMemery();
    EXPECT_EQ(PoolSize("plain"), 0u) << "the memory release clears the other effects";
    EXPECT_FALSE(EffectHelper::pool.count("plain")) << "and forgets their paths";
    EXPECT_EQ(PoolSize("fx_a"), 2u);
    EXPECT_EQ(PoolSize("zhixiang_101"), 1u);

    // A later effect of a kept path takes its template from the cache at once.
    EffectCache* again = EffectHelper::GetEffectItem("fx_a", nullptr, 0, false, 3, false, "", 0, 0, 0);
    // No frame was stepped since the call, so the template cannot have come from a new
    // asynchronous load.
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->effectTemplate);
}

TEST_F(BattleEffectWorld, WithoutCombatOnlyTheFixedNamesAreListed) {
    // Undoes the fixture's InstallCombatSeams; the row and configuration 12 below would otherwise
    // yield fx_a.
    AssetCombatSeams::ResetForTests();
    ResourceRows(R"(<R id="140001" profab="Role/A" type="1" animation="12"/>)");
    host::Resources::Instance().Add("Action/Configs/12", kConfig12);
    ResourcesMgr& manager = ResourcesMgr::getInstance();
    manager.preLoadBattleEffect();
    ASSERT_TRUE(manager.LoadResList().has_value());
    EXPECT_EQ(*manager.LoadResList(), (std::vector<std::string>{"zhixiang_101", "zhixiang_103"}));
    // The two fixed names are listed, yet without the seams no effect is created for them.
    EXPECT_TRUE(EffectHelper::pool.empty());
    manager.clearMemery();  // nothing to clear, nothing breaks
}

}  // namespace
