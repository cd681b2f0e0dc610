// What a player hears on the demo road, through the client as the executable builds it against the
// realm's scene on 127.0.0.1, with the stored settings of a first start (music at 50, effects at
// 75): the login music until the hero enters, then the test scene's own music; the hero's
// footsteps while it walks and its mount's hooves while it rides; the village chief's greeting
// when a walk to him ends. Each sound is a clip of the realm's audio bundles.

#include "ClientWorldRoad.h"

#include "host/audio/AudioSource.h"
#include "tests/realm/RawClient.h"
#include "util/sound/SoundPlayer.h"
#include "util/sound/SoundUtil.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Horse.h"
#include "world/scene/SceneItemRootController.h"

namespace world_road {
namespace {

constexpr std::int32_t kChief = 8002;
constexpr std::int32_t kChiefRow = 212000101;

class SoundRoad : public ClientWorldRoad {
protected:
    // The hero with its model in, standing in the world once the steps after the entry have run
    // (they stop whatever walk the hero was on).
    Hero& HeroInTheWorld() {
        EnterTheWorld();
        EXPECT_TRUE(FramesUntil([] {
            return TheHero().GetGameObject().ActiveSelf() &&
                   SceneController::instance()->delayDoActionRuns > 0;
        })) << "no hero model or no entry";
        return TheHero();
    }
    static host::AudioSource* HeroSource() {
        auto* player = dynamic_cast<SoundPlayer*>(TheHero().audioSource.Get());
        return player ? &player->source() : nullptr;
    }
    static std::string ClipOn(const host::AudioSource& source) {
        return source.clip() ? source.clip()->name() : "<none>";
    }
    // The playing source of the sound root's child of that name, or none.
    static host::AudioSource* SceneSound(const std::string& name) {
        host::GameObject* root = SceneItemRootController::getRootByType(SceneItemRootType::Sound);
        host::GameObject* child = root ? root->FindChild(name) : nullptr;
        SoundPlayer* player = child ? child->GetComponent<SoundPlayer>() : nullptr;
        return player && player->source().isPlaying() ? &player->source() : nullptr;
    }
    // Walks the character to a point 3 m east of it and back to its idle status, checking on the
    // way that the source loops the clip while it moves.
    void WalkAndListen(Character& walker, const host::AudioSource& source, const std::string& clip) {
        TheHero().findRoad(walker.Trans().Position() + glm::vec3(3, 0, 0), 0);
        ASSERT_TRUE(FramesUntil([&] { return walker.fms->currentStatus() == CharacterStatusType::MOVE; }));
        ASSERT_TRUE(FramesUntil([&] { return source.isPlaying(); })) << AllSaid();
        EXPECT_EQ(ClipOn(source), clip);
        EXPECT_TRUE(source.loop());
        ASSERT_TRUE(FramesUntil([&] { return walker.fms->currentStatus() == CharacterStatusType::IDLE; }));
        EXPECT_FALSE(source.isPlaying()) << "the steps go on after the walk";
        EXPECT_FALSE(source.loop());
        EXPECT_TRUE(Said("sound: " + clip + " loops")) << AllSaid();
        EXPECT_TRUE(Said("sound: " + clip + " stops")) << AllSaid();
    }
};

TEST_F(SoundRoad, TheLoginMusicGivesWayToTheScenesMusicWhenTheHeroEnters) {
    HeroInTheWorld();
    // The login music started with the server list and stopped as the hero was made.
    EXPECT_TRUE(Said("sound: the login music denglu starts (volume 0.40)")) << AllSaid();
    EXPECT_FALSE(SoundUtil::IsPlayLoginSound());
    ASSERT_TRUE(FramesUntil([] { return SceneSound("bgm_test") != nullptr; })) << AllSaid();
    const host::AudioSource& music = *SceneSound("bgm_test");
    EXPECT_TRUE(music.loop());
    EXPECT_EQ(music.channel(), host::AudioChannel::Music);
    EXPECT_FLOAT_EQ(music.volume(), 0.4f) << "80 % of the stored music volume";
    EXPECT_TRUE(Said("sound: the music bgm_test starts (volume 0.40)")) << AllSaid();
}

TEST_F(SoundRoad, TheHerosFootstepsLoopWhileItWalksAndStopWhenItArrives) {
    Hero& hero = HeroInTheWorld();
    host::AudioSource* source = HeroSource();
    ASSERT_NE(source, nullptr) << "the hero has no sound source of its own";
    EXPECT_FALSE(source->isPlaying());
    WalkAndListen(hero, *source, "80066");
    // A second walk loops them again.
    WalkAndListen(hero, *source, "80066");
}

TEST_F(SoundRoad, ARiddenHerosMountLoopsItsHoovesOnTheHerosSource) {
    Hero& hero = HeroInTheWorld();
    // 18304: the hero mounts model 600001.
    ASSERT_TRUE(server.Send(test::Hex("80 47  D9 36  C1 CF 24")));
    ASSERT_TRUE(FramesUntil([&] { return hero.horse && hero.horse->GetGameObject().ActiveSelf(); }))
        << AllSaid();
    Horse& mount = *hero.horse;
    ASSERT_TRUE(
        FramesUntil([&] { return mount.fms && mount.fms->currentStatus() == CharacterStatusType::IDLE; }));
    WalkAndListen(mount, *HeroSource(), "110015");
    EXPECT_FALSE(Said("sound: 80066 loops")) << "a riding hero takes no steps of its own";
}

TEST_F(SoundRoad, AWalkToTheVillageChiefEndsWithHisGreeting) {
    HeroInTheWorld();
    Character* chief = SceneController::instance()->getCharacter(kChief);
    ASSERT_NE(chief, nullptr);
    // What a tap on him asks.
    SceneController::autoFindRoad(2, realm::SceneHandshake::kTestScene, kChiefRow, chief->Trans().Position(),
                                  kChief, 0, {}, std::string(), false, 0, 0);
    ASSERT_TRUE(FramesUntil([] { return SceneSound("npc_cunzhang_01") != nullptr; })) << AllSaid();
    EXPECT_TRUE(Said("sound: npc_cunzhang_01 plays")) << AllSaid();
    EXPECT_FLOAT_EQ(SceneSound("npc_cunzhang_01")->volume(), 1);
    // The voice ends with its clip.
    ASSERT_TRUE(FramesUntil([] { return SceneSound("npc_cunzhang_01") == nullptr; }));
}

}  // namespace
}  // namespace world_road
