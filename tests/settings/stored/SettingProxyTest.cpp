// The stored settings against a store of the test's own: the first start's defaults, the keys a
// first start keeps, reading switches back, every setter writing through and its side effect, and
// the per-login reset reading the store again.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/GameConstants.h"
#include "host/prefs/Prefs.h"
#include "settings/SettingProxySeams.h"
#include "settings/stored/SettingProxy.h"
#include "tests/settings/stored/StoredSettingsFixture.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace {

using stored_settings_test::StoredSettingsTest;
using M = SettingModel;

class SettingProxyTest : public StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<SettingProxy>()); },
                   {}, {NotificationConstant::MAINUI_SHOW_SKILL_GENRE});
    }
    static SettingProxy& Settings() { return *SettingProxy::Current(); }
    // The fallback of -100 tells a missing key from a stored 0.
    static int Stored(const std::string& key) { return host::Prefs::GetInt(key, -100); }
};

TEST_F(SettingProxyTest, AFreshStoreGetsTheFirstStartsValuesAndTheModelReadsThem) {
    // Nothing here calls InitSystemData: the values are in place as soon as SetUp has registered
    // the proxy.
    const SettingModel& model = Settings().settingModel;
    EXPECT_EQ(model.iQuality, 1);
    EXPECT_EQ(model.iPeopleNum, 9);
    EXPECT_EQ(model.iVolume, 50);
    EXPECT_EQ(model.iEffectSound, 75);
    EXPECT_FALSE(model.blViewSight);
    EXPECT_TRUE(model.blBGM);
    EXPECT_TRUE(model.blSoundEffect);
    EXPECT_TRUE(model.bBulletScreen_Team);
    EXPECT_TRUE(model.bInvitation_Team);
    EXPECT_TRUE(model.bSchooleQuick);
    EXPECT_FALSE(model.bPVPMode);
    EXPECT_FALSE(model.bZhenJiangCompete);
    EXPECT_FALSE(model.bDialog_Friend);
    for (bool prepare : model.List_BPrepare)
        EXPECT_FALSE(prepare) << "the auto-prepare keys are never written";

    // Switches are stored as 1 and 0. The table is checked against the store itself, so a default
    // set in the model but never written would fail here.
    const std::pair<const char*, int> stored[] = {
        {M::Setting_blBGM, 1},
        {M::Setting_iQuality, 1},
        {M::Setting_blViewSight, 0},
        {M::Setting_iPeopleNum, 9},
        {M::Setting_iVolume, 50},
        {M::Setting_iEffectSound, 75},
        {M::Setting_blSoundEffect, 1},
        {M::Setting_bHorizontal, 1},
        {M::Setting_bBulletScreen_Team, 1},
        {M::Setting_bNormalAttackTips, 1},
        {M::Setting_bBulletScreen_Friend, 1},
        {M::Setting_bInvitation_Team, 1},
        {M::Setting_bPVPMode, 0},
        {M::Setting_ZhenJiangCompete, 0},
        {M::Setting_bDialog_Friend, 0},
        {M::Setting_bSystemNotice, 0},
        {M::Setting_bSchooleQuick, 1},
        {M::Setting_bEnterMeiPai, 1},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
    EXPECT_FALSE(host::Prefs::HasKey(M::PrepareKey(0)));
}

// A missing quality key is what marks a first start, even when other keys are present.
// InitSystemData then writes the defaults, but the first three keys of the table are written only
// when they hold no value yet.
TEST_F(SettingProxyTest, AStoreWithoutItsQualityKeyKeepsOnlyTheKeysWrittenWhenAbsent) {
    struct Case {
        const char* key;
        int stored;
        bool SettingModel::*field;
        bool read;
    };
    // Each stored value is the opposite of its default, so the value read back tells a kept key
    // from an overwritten one: bPVPMode has the default 0 and keeps its 1, while bDialog_Friend
    // has the default 0 and loses its 1.
    const Case cases[] = {
        {M::Setting_bPVPMode, 1, &SettingModel::bPVPMode, true},
        {M::Setting_ZhenJiangCompete, 1, &SettingModel::bZhenJiangCompete, true},
        {M::Setting_bBulletScreen_Team, 0, &SettingModel::bBulletScreen_Team, false},
        // Any other key is written over.
        {M::Setting_bDialog_Friend, 1, &SettingModel::bDialog_Friend, false},
        {M::Setting_bSchooleQuick, 0, &SettingModel::bSchooleQuick, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // InitSystemData stores the quality key, so without this reset the second case would no
        // longer count as a first start.
        host::Prefs::ResetForTests();
        host::Prefs::SetInt(c.key, c.stored);
        host::Prefs::SetInt(M::Setting_iVolume, 20);
        Settings().InitSystemData();
        EXPECT_EQ(Settings().settingModel.*c.field, c.read);
        EXPECT_EQ(Settings().settingModel.iVolume, 50) << "the volume is a first start's again";
        EXPECT_EQ(Stored(M::Setting_iQuality), 1);
    }
}

TEST_F(SettingProxyTest, AStoreWithItsQualityKeyIsReadAsItIsAndOnlyAOneIsOn) {
    host::Prefs::ResetForTests();
    // This one key is enough to rule out a first start, so no defaults are written and the rest is
    // read as stored.
    host::Prefs::SetInt(M::Setting_iQuality, 2);
    host::Prefs::SetInt(M::Setting_blBGM, 2);
    host::Prefs::SetInt(M::Setting_blSoundEffect, 1);
    // A switch is on only when its value equals 1, not when it is merely non-zero, so -1 is off
    // just as the 2 above is.
    host::Prefs::SetInt(M::Setting_bInvitation_Team, -1);
    host::Prefs::SetInt(M::PrepareKey(3), 1);
    // Index 7 lies past the list, whose last index is 6, so this stored 1 must not turn up in any
    // switch.
    host::Prefs::SetInt(M::PrepareKey(7), 1);
    Settings().InitSystemData();
    const SettingModel& model = Settings().settingModel;
    EXPECT_EQ(model.iQuality, 2);
    EXPECT_FALSE(model.blBGM) << "a stored 2 is off";
    EXPECT_TRUE(model.blSoundEffect);
    EXPECT_FALSE(model.bInvitation_Team);
    // No first start: the missing keys read as 0.
    EXPECT_EQ(model.iVolume, 0);
    EXPECT_EQ(model.iPeopleNum, 0);
    // Reading a missing key gives 0 without creating it, so the store stays as it was.
    EXPECT_FALSE(host::Prefs::HasKey(M::Setting_iVolume));
    for (std::size_t i = 0; i < M::kPrepareCount; ++i) EXPECT_EQ(model.List_BPrepare[i], i == 3) << i;
}

TEST_F(SettingProxyTest, EverySetterWritesItsKeyAtOnceAndTheResetReadsTheStoreBack) {
    // The read function gives an int so that one table serves switches and numbers; a bool turns
    // into the 0 or 1 that the store holds.
    struct Case {
        const char* key;
        std::function<void(SettingProxy&)> set;
        std::function<int(const SettingModel&)> read;
        int expected;
    };
    // Every expected value differs from the first start's, such as 33 against 50 for the volume,
    // so a setter that did nothing would fail. A row added here needs a value chosen the same way.
    const Case cases[] = {
        {M::Setting_blBGM, [](SettingProxy& s) { s.SetBGM(false); }, [](const M& m) { return m.blBGM; }, 0},
        {M::Setting_blSoundEffect, [](SettingProxy& s) { s.SetSoundEffect(false); },
         [](const M& m) { return m.blSoundEffect; }, 0},
        {M::Setting_iVolume, [](SettingProxy& s) { s.SetVolume(33); }, [](const M& m) { return m.iVolume; },
         33},
        {M::Setting_iEffectSound, [](SettingProxy& s) { s.SetEffectSound(0); },
         [](const M& m) { return m.iEffectSound; }, 0},
        {M::Setting_blViewSight, [](SettingProxy& s) { s.SetView(true); },
         [](const M& m) { return m.blViewSight; }, 1},
        {M::Setting_bHorizontal, [](SettingProxy& s) { s.SetHorizontal(false); },
         [](const M& m) { return m.bHorizontal; }, 0},
        {M::Setting_iPeopleNum, [](SettingProxy& s) { s.SetPeopleNum(27); },
         [](const M& m) { return m.iPeopleNum; }, 27},
        {M::Setting_bBulletScreen_Team, [](SettingProxy& s) { s.SetbBulletScreen_Team(false); },
         [](const M& m) { return m.bBulletScreen_Team; }, 0},
        {M::Setting_bNormalAttackTips, [](SettingProxy& s) { s.SetbNormalAttackTips(false); },
         [](const M& m) { return m.bNormalAttackTips; }, 0},
        {M::Setting_bBulletScreen_Friend, [](SettingProxy& s) { s.SetbBulletScreen_Friend(false); },
         [](const M& m) { return m.bBulletScreen_Friend; }, 0},
        {M::Setting_bInvitation_Team, [](SettingProxy& s) { s.SetbInvitation_Team(false); },
         [](const M& m) { return m.bInvitation_Team; }, 0},
        {M::Setting_bPVPMode, [](SettingProxy& s) { s.SetbPVPMode(true); },
         [](const M& m) { return m.bPVPMode; }, 1},
        {M::Setting_bDialog_Friend, [](SettingProxy& s) { s.SetbDialog_Friend(true); },
         [](const M& m) { return m.bDialog_Friend; }, 1},
        {M::Setting_bSystemNotice, [](SettingProxy& s) { s.SetbSystemNotice(true); },
         [](const M& m) { return m.bSystemNotice; }, 1},
        {M::Setting_bEnterMeiPai, [](SettingProxy& s) { s.SetbEnterMeiPai(false); },
         [](const M& m) { return m.bEnterMeiPai; }, 0},
        {M::Setting_ZhenJiangCompete, [](SettingProxy& s) { s.SetbZhenJiangCompete(true); },
         [](const M& m) { return m.bZhenJiangCompete; }, 1},
        {M::Setting_bSchooleQuick, [](SettingProxy& s) { s.SetbSchooleQuick(false); },
         [](const M& m) { return m.bSchooleQuick; }, 0},
        {"Setting_AutoPrepare6", [](SettingProxy& s) { s.SetPrepareSetting(6, true); },
         [](const M& m) { return m.List_BPrepare[6]; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The setters run on the same proxy with no reset between them, so by the end the store
        // holds all the changes at once.
        c.set(Settings());
        // A setter has to change both sides: a change to the model alone would be lost at the
        // reset, and one to the store alone would not be seen until then.
        EXPECT_EQ(c.read(Settings().settingModel), c.expected);
        EXPECT_EQ(Stored(c.key), c.expected);
    }
    // What the store holds is what a new login reads.
    Settings().Reset();
    // Going through the whole table again also catches a setter that wrote over another one's key.
    for (const Case& c : cases) EXPECT_EQ(c.read(Settings().settingModel), c.expected) << c.key;

    // A write to the model alone (the team platform's bullet screen) lasts until the reset.
    Settings().settingModel.bBulletScreen_Team = true;
    // The table left a 0 under this key, so the reset brings the switch back to false.
    Settings().Reset();
    EXPECT_FALSE(Settings().settingModel.bBulletScreen_Team);
}

TEST_F(SettingProxyTest, AnAutoPrepareSwitchPastTheSeventhIsRefused) {
    // Indexes start at 0, so 7 names an eighth switch. The call writes no key and leaves the
    // existing switches alone, whereas index 6 is accepted in the setter table above.
    Settings().SetPrepareSetting(7, true);
    EXPECT_FALSE(host::Prefs::HasKey(M::PrepareKey(7)));
    for (bool prepare : Settings().settingModel.List_BPrepare) EXPECT_FALSE(prepare);
}

TEST_F(SettingProxyTest, TheFarViewGlidesTheOrbitCameraAndTheSchoolSwitchTellsTheHud) {
    std::vector<float> distances;
    // The lambda takes the place of the camera call and records each distance, so the test needs
    // no camera.
    seams.Set(SettingProxySeams::Instance().setCameraDistance, [&](float d) { distances.push_back(d); });
    Settings().SetView(true);
    Settings().SetView(false);
    // Comparing the whole list checks the order and also that each call moves the camera just
    // once.
    EXPECT_EQ(distances, (std::vector<float>{CameraInfoType::DISTANCE_FAR, CameraInfoType::DISTANCE_NEAR}));

    Settings().SetbSchooleQuick(false);
    Settings().SetbSchooleQuick(true);
    // One for each of the two calls, and none from SetView. The body has to be a bool, because
    // any_cast throws on any other type.
    ASSERT_EQ(facade->heard.size(), 2u);
    EXPECT_EQ(facade->heard[0].name, NotificationConstant::MAINUI_SHOW_SKILL_GENRE);
    EXPECT_FALSE(std::any_cast<bool>(facade->heard[0].body));
    EXPECT_TRUE(std::any_cast<bool>(facade->heard[1].body));
}

TEST_F(SettingProxyTest, EachQualityTierStoresItsPlayerCountAndOnlySetQualityHidesThePlayers) {
    // Tiers other than 0 and 1 take 15 players: 7 and -1 fall in with 2, yet they are stored as
    // given, without being clamped.
    const std::pair<std::int32_t, std::int32_t> tiers[] = {{0, 5}, {1, 9}, {2, 15}, {7, 15}, {-1, 15}};
    for (const auto& [tier, players] : tiers) {
        Settings().SetQuality(tier);
        EXPECT_EQ(Settings().settingModel.iQuality, tier);
        EXPECT_EQ(Stored(M::Setting_iQuality), tier);
        EXPECT_EQ(Settings().settingModel.iPeopleNum, players) << tier;
        EXPECT_EQ(Stored(M::Setting_iPeopleNum), players) << tier;
    }

    // Twelve other players around the hero.
    SceneController& scene = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    Frame();
    std::vector<Player*> players;
    for (std::int32_t id = 100; id < 112; ++id) {
        Player& player = host::GameObject::Create("p" + std::to_string(id)).AddComponent<Player>();
        player.characterVo = std::make_shared<CharacterVo>();
        player.characterVo->id = id;
        player.characterVo->type = RoleType::PLAYER;
        scene.addCharacter(player);
        players.push_back(&player);
    }
    // Counts the players' own visibel flags at the moment of the call. No frame runs between the
    // setters below and their counts, so a new limit has to take effect within the setter.
    auto shown = [&] {
        int count = 0;
        for (Player* player : players) count += player->visibel ? 1 : 0;
        return count;
    };
    // The last tier of the loop was -1, which left the limit at 15, so all twelve start out shown.
    ASSERT_EQ(shown(), 12);
    // Stores tier 0's limit of 5 without applying it to the players present; SetQuality and
    // SetPeopleNum below do apply theirs.
    Settings().SetRecommendQuality(0);
    EXPECT_EQ(Stored(M::Setting_iPeopleNum), 5);
    EXPECT_EQ(shown(), 12) << "the recommendation leaves the scene alone";
    Settings().SetQuality(1);
    EXPECT_EQ(shown(), 9);
    Settings().SetQuality(0);
    EXPECT_EQ(shown(), 5);
    // A limit above the number present brings the hidden ones back: 30 is more than 12, so all are
    // shown again.
    Settings().SetPeopleNum(30);
    EXPECT_EQ(shown(), 12);
}

}  // namespace
