// The action rows that act on story roles, the hero, sounds and screens, over the loopback realm on
// the manual clock, and the task model's NPCs that the cutscene's end hides.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <queue>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetLoader.h"
#include "assets/patch/UpdateGame.h"
#include "camera/CameraSeams.h"
#include "camera/RegisterCameraClasses.h"
#include "core/bus/MessagerMgr.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/bundle/BundleWriter.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/Application.h"
#include "host/scene/Engine.h"
#include "tests/camera/story/StoryFixture.h"
#include "util/sound/SoundPlayer.h"
#include "util/sound/SoundSeams.h"
#include "util/sound/SoundUtil.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace {

using AssetBundles::Manager::AssetLoader;

// Each case takes its rows from a table on disk through the controller, then looks at the objects
// they changed. Seams stand in for the services the rows reach.
class StoryActionsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The controller is looked up at each call, so one that appears after SetUp is still
        // found; without a controller the root is null.
        seams.Set(SceneSeams::Instance().storyRoot, []() -> host::GameObject* {
            StoryController* story = StoryController::instance();
            return story ? story->storyRoot.Get() : nullptr;
        });
    }
    // Role 1 (a plain character) and the hero's double 0 stand under the story root, their models
    // still on their way; the step then pauses, so that a case can prepare them before its rows,
    // and the group pauses again after them, so that the story root is still there to look at.
    std::vector<Row> WithRoles(std::vector<Row> rows) {
        // The number after the action name is the step: the roles and the first pause share step
        // 1, a case's rows belong in step 2, and the last pause is step 3. Ids 1 to 3 and 99 are
        // taken, so the cases number theirs from 10.
        std::vector<Row> all = {{1, "cg_RoleControl", "role_Create", 1, 0, "1|Role/none", "0|0|0"},
                                {2, "cg_RoleControl", "role_Create", 1, 0, "0|Role/none", "0|0|0"},
                                {3, "cg_Defaut", "cg_StoryPause", 1, 0}};
        all.insert(all.end(), rows.begin(), rows.end());
        all.push_back({99, "cg_Defaut", "cg_StoryPause", 3, 0});
        return all;
    }
    // Finds a role by the child name the controller gives it, so cgId "1" looks for
    // "stroyModel_1"; the spelling has to stay as it is. The result is null when the story root,
    // the child or its Character is absent.
    Character* Role(StoryController& story, const std::string& cgId) {
        host::GameObject* child =
            story.storyRoot ? story.storyRoot->FindChild("stroyModel_" + cgId) : nullptr;
        return child ? child->GetComponent<Character>() : nullptr;
    }
};

TEST_F(StoryActionsTest, RowsOnStoryRolesTheHeroAndTheScreen) {
    Write("UI/Story/Logo.json", R"({"name": "Logo"})");
    // prepare runs while step 1 is paused, after the roles exist and before the case's own rows;
    // it may be null. check runs one frame after the pause is released, with the story still
    // loaded.
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::function<void(StoryController&)> prepare;
        std::function<void(StoryController&)> check;
    };
    // Shared by the weapon case's two lambdas, one to set it and one to test it, so it must
    // outlive both. It goes empty once the object it points to is destroyed.
    host::Handle<host::GameObject> oldWeapon;
    const std::vector<Case> cases = {
        {"an animation before the model is kept for it",
         {{10, "cg_RoleControl", "role_Animation", 2, 0, "1", "", "", "Bow"}},
         nullptr,
         [&](StoryController& story) {
             Character* role = Role(story, "1");
             ASSERT_NE(role, nullptr);
             // No model has arrived, so there is no animator to play "Bow" on; the row leaves the
             // name in otherValue instead.
             EXPECT_FALSE(role->animator);
             EXPECT_EQ(role->characterVo->otherValue, "Bow");
         }},
        {"a road found at the row's speed",
         {{10, "cg_RoleControl", "role_FindRoad", 2, 0, "1", "4|0|4", "", "6"}},
         nullptr,
         [&](StoryController& story) {
             Character* role = Role(story, "1");
             ASSERT_NE(role, nullptr);
             EXPECT_EQ(role->fms->currentStatus(), CharacterStatusType::MOVE);
             EXPECT_EQ(role->moveType, 9);
             ASSERT_TRUE(role->navMeshAgent);
             EXPECT_TRUE(role->navMeshAgent->IsEnabled());
             EXPECT_FLOAT_EQ(role->navMeshAgent->speed, 6);
         }},
        {"the double jumps 3 m along the yaw; a plain role does not",
         {{10, "cg_RoleControl", "role_Jump", 2, 0, "0", "", "", "90"},
          {11, "cg_RoleControl", "role_Jump", 2, 0, "1", "", "", "90"}},
         nullptr,
         [&](StoryController& story) {
             auto* twin = dynamic_cast<Player*>(Role(story, "0"));
             ASSERT_NE(twin, nullptr);
             EXPECT_EQ(twin->jumpNum, 1);
             EXPECT_EQ(twin->fms->currentStatus(), CharacterStatusType::JUMP_UP);
             for (int i = 0; i < 3; ++i) Frame(0.1);
             // It has turned from 0 to face the landing point 3 m along 90, from where the jump
             // has carried it meanwhile.
             const float heading = host::RotationToHeading(twin->Trans().Rotation());
             EXPECT_GT(heading, 85);
             EXPECT_LT(heading, 125);
             // Row 11 asked role 1 for the same jump at yaw 90, so an idle status shows that the
             // row was passed over, not that it was missing.
             EXPECT_EQ(Role(story, "1")->fms->currentStatus(), CharacterStatusType::IDLE);
         }},
        {"the double's jump trail shows",
         {{10, "cg_RoleControl", "cg_RoleEvent", 2, 0, "0", "", "", "addTrailEffect|1"}},
         [&](StoryController& story) {
             auto* twin = dynamic_cast<Hero*>(Role(story, "0"));
             ASSERT_NE(twin, nullptr);
             host::GameObject& trail = host::GameObject::Create("trail", &twin->GetGameObject());
             // Starting hidden makes the check meaningful: a trail that was active from the start
             // would pass without the row.
             trail.SetActive(false);
             twin->handTrailEffect = host::Handle<host::GameObject>(&trail);
         },
         [&](StoryController& story) {
             auto* twin = dynamic_cast<Hero*>(Role(story, "0"));
             ASSERT_NE(twin, nullptr);
             ASSERT_TRUE(twin->handTrailEffect);
             EXPECT_TRUE(twin->handTrailEffect->ActiveSelf());
         }},
        {"the weapon reset puts the hero's own back on",
         {{10, "cg_Defaut", "cg_ShowEvent", 2, 0, "ResetWeapon"}},
         [&](StoryController&) {
             StoryMgr::weaponResId = 55;
             host::GameObject& weapon = host::GameObject::Create("weapon", &hero->GetGameObject());
             hero->goWeapon = host::Handle<host::GameObject>(&weapon);
             // A second handle to the same object is kept because the reset may give
             // hero->goWeapon another one; this handle can still tell whether the old weapon was
             // destroyed.
             oldWeapon = hero->goWeapon;
         },
         [&](StoryController&) {
             EXPECT_EQ(StoryMgr::weaponResId, 0);
             EXPECT_FALSE(oldWeapon) << "the story weapon is taken off";
         }},
        {"a logo on the cutscene screen for 8 s; a path out of the screens loads nothing",
         {{10, "cg_Defaut", "cg_ShowLogo", 2, 0, "Story/Logo"},
          {11, "cg_Defaut", "cg_ShowLogo", 2, 0, "../Logo"}},
         [&](StoryController&) { host::GameObject::Create("StoryView"); },
         [&](StoryController&) {
             host::GameObject* view = host::GameObject::Find("StoryView");
             ASSERT_NE(view, nullptr);
             // Two logo rows ran, so a single child means that "../Logo" added nothing.
             ASSERT_EQ(view->ChildCount(), 1u);
             EXPECT_EQ(view->GetChild(0).Name(), "Logo(Clone)");
             // 78 frames of 0.1 s make 7.8 s, just short of the logo's 8 s; four more make 8.2 s
             // and take it past its end.
             for (int i = 0; i < 78; ++i) Frame(0.1);
             EXPECT_EQ(view->ChildCount(), 1u);
             for (int i = 0; i < 4; ++i) Frame(0.1);
             EXPECT_EQ(view->ChildCount(), 0u);
             // The view was created at the top level and not under the story root, so the case
             // removes it itself.
             host::Engine::Destroy(*view);
         }},
    };
    int group = 900;
    StoryController& story = Story();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Group(++group, WithRoles(c.rows));
        story.loadTriggerStoryAction(group, true);
        // "event" means the controller sits in the pause of step 1. Were it already past it,
        // prepare would come too late for the case's rows.
        ASSERT_EQ(story.Waiting(), "event");
        if (c.prepare) c.prepare(story);
        MessagerMgr::getInstance().sendMessage(std::any(), "STORY_NEXT");
        Frame();
        c.check(story);
        story.stopStory();
        Frame();
    }
}

TEST_F(StoryActionsTest, MusicRowsPlayTheStoryClipAndSetTheSceneMusicVolume) {
    std::vector<std::string> loads;
    host::GameObject& soundRoot = host::GameObject::Create("SoundRoot");
    SoundSeams& sound = SoundSeams::Instance();
    seams.Set(sound.settings, [] { return std::optional<SoundUtil::Settings>(SoundUtil::Settings{}); });
    // Stands in for the bundle loader. The answer is posted to the engine and not given inside the
    // call, so callers see a clip that arrives later; a frame has to pass before it can play.
    seams.Set(sound.loadTemplateAsync,
              [&](const std::string& folder, SoundUtil::AssetType, const std::string& name,
                  const std::string& prefix, SoundUtil::ClipCallback done) {
                  loads.push_back(prefix + "|" + folder + "|" + name);
                  engine.Post([name, done] { done(host::AudioClip::Silent(name, 20.0f)); });
              });
    seams.Set(sound.soundRoot, [&] { return &soundRoot; });
    seams.Set(sound.sceneMusic, [] { return std::string("bgm_town"); });
    seams.Set(SharedFactsSeams::Instance().isPlayingCG, [] { return StoryMgr::isPlayingCG; });
    // Scene music has to be playing beforehand, or the volume row would have no player to act on.
    // Its player becomes the single child of soundRoot.
    SoundUtil::playBGM("bgm_town");
    Frame();
    ASSERT_EQ(soundRoot.ChildCount(), 1u);

    Group(950, {{1, "cg_Defaut", "cg_Lock", 1, 0, "1"},
                {2, "cg_Defaut", "music_PlayMusic", 1, 0, "Story/bgm_story"},
                {3, "cg_Defaut", "music_BgmVolume", 1, 0, "0.2"},
                {4, "cg_Defaut", "cg_StoryPause", 1, 0}});
    StoryController& story = Story();
    story.loadTriggerStoryAction(950, true);
    Frame();
    ASSERT_EQ(loads.size(), 2u);
    // The entry is prefix, folder and name joined by bars: "Story/bgm_story" was split, with
    // "Story" going into the folder and the rest becoming the clip's name.
    EXPECT_EQ(loads[1], "audio_bundle_|Assets/Kelvast/Audio/Story|bgm_story");
    ASSERT_NE(story.storyRoot.Get(), nullptr);
    EXPECT_NE(story.storyRoot->FindChild("bgm_story"), nullptr) << "the clip plays under the story root";
    EXPECT_FLOAT_EQ(soundRoot.GetChild(0).GetComponent<SoundPlayer>()->source().volume(), 0.2f);
    story.stopStory();
    Frame();
}

// An added effect carries its own sound: it stays on with the sound effects and goes off without.
TEST_F(StoryActionsTest, AnAddedEffectsSoundIsOffWhileSoundEffectsAreOff) {
    RegisterCameraTemplateComponents();
    const std::filesystem::path package = folder / "package";
    std::filesystem::create_directories(package / "b");
    host::Application::SetDataPath(package);
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
    UpdateGame::Ensure();
    host::BundleWriter writer;
    writer.Add("Assets/Kelvast/Effect/fx_bell.json",
               R"({"name": "fx_bell", "children": [{"name": "Sound", "components":
                   [{"type": "AudioSource", "volume": 0.5}]}]})");
    std::string error;
    ASSERT_TRUE(writer.Write(package / "b" / "effect_bundle_fx_bell.bundle", error)) << error;
    AssetBundleInfo info;
    info.name = "effect_bundle_fx_bell.bundle";
    info.directory = "b";
    info.crc = 7;
    UpdateGame::Instance()->_netVersionDict.Add(info);
    UpdateGame::Instance()->_localVersionDict.Add(info);

    for (const bool effects : {true, false}) {
        SoundUtil::Settings settings;
        settings.blSoundEffect = effects;
        // The settings are captured by copy because the seam may be called after this pass's local
        // variable is gone.
        seams.Set(SoundSeams::Instance().settings, [settings] { return std::optional(settings); });
        Group(970, {{1, "cg_Defaut", "effect_Add", 1, 0, "7|Effect/story/fx_bell", "1|0|2", "0|90|0"},
                    {2, "cg_Defaut", "cg_StoryPause", 2, 0}});
        StoryController& story = Story();
        story.loadTriggerStoryAction(970, true);
        host::GameObject* holder = nullptr;
        SoundPlayer* sound = nullptr;
        // The effect comes from a bundle and may take several frames, so the loop polls for up to
        // 20 frames of 0.1 s, 2 s in all, and stops at the first sound found.
        for (int i = 0; i < 20 && !sound; ++i) {
            Frame(0.1);
            holder = story.storyRoot ? story.storyRoot->FindChild("stroyEffect_7") : nullptr;
            sound = holder ? holder->GetComponentInChildren<SoundPlayer>(true) : nullptr;
        }
        ASSERT_NE(sound, nullptr) << effects;
        // The volume is 0.5 in both passes: the setting acts on the player's enabled state, not on
        // its volume.
        EXPECT_FLOAT_EQ(sound->source().volume(), 0.5f);
        EXPECT_EQ(sound->IsEnabled(), effects) << effects;
        story.stopStory();
        Frame();
    }
    // These four keep state between tests, and StoryFixture's own TearDown resets none of them.
    UpdateGame::ResetForTests();
    AssetBundleManager::ResetForTests();
    AssetLoader::ResetForTests();
    AssetBundleManagerSettings::ResetForTests();
}

TEST_F(StoryActionsTest, TheUnlockHidesTheNpcsTheTaskModelQueued) {
    std::queue<std::int32_t> queued;
    for (std::int32_t id : {212000101, 212000102, 212000103}) queued.push(id);
    // Hands out one id per call and takes it off the queue; an empty result marks the end.
    // Capturing the queue by reference lets the test see that it was drained.
    seams.Set(CameraSeams::Instance().takeNeedDisableNpc, [&]() -> std::optional<std::int32_t> {
        if (queued.empty()) return std::nullopt;
        const std::int32_t id = queued.front();
        queued.pop();
        return id;
    });
    std::vector<Character*> npcs;
    for (std::int32_t id : {212000101, 212000102, 212000103, 212000104}) {
        Character& npc = Make(RoleType::NPC, {2, 0, 2}, 8000 + static_cast<int>(npcs.size()));
        // The queue holds template ids, so this field ties an NPC to an entry; the fourth,
        // 212000104, has none.
        npc.characterVo->monsterTemplateId = id;
        controller->addCharacter(npc);
        npcs.push_back(&npc);
    }
    Group(960, {{1, "cg_Defaut", "cg_Lock", 1, 0, ""},
                {2, "cg_Defaut", "cg_Unlock", 2, 0},
                {3, "cg_Defaut", "cg_StoryPause", 2, 0}});
    Story().loadTriggerStoryAction(960, true);
    EXPECT_TRUE(StoryMgr::isPlayingCG);
    for (int i = 0; i < 3; ++i) Frame(0.1);
    EXPECT_FALSE(StoryMgr::isPlayingCG);
    EXPECT_TRUE(queued.empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(npcs[static_cast<std::size_t>(i)]->visibel) << i;
    EXPECT_TRUE(npcs[3]->visibel) << "an NPC nobody queued shows again";
}

}  // namespace
