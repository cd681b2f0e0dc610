// How the registry dresses what the realm spawns, through the client as the executable builds it:
// with bundles loading from the server, a player whose body bundle is downloaded keeps its body and
// one whose bundle waits for the background download shows its career's default body until then;
// a clan boss bears the name the school challenge gives it.

#include "ClientWorldRoad.h"

#include <string>

#include "assets/AssetBundleLoadMode.h"
#include "realm/world/SceneHandshake.h"
#include "world/CharacterMgrSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/CharacterInfoBar.h"

namespace world_road {
namespace {

using realm::SceneHandshake;
constexpr std::int32_t kDressed = 9101, kWaiting = 9102, kClanBoss = 9103;

class SpawnLooksRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        EnterTheWorld();
    }
    static CharacterVo* Record(std::int32_t id) {
        Character* character = SceneController::instance()->getCharacter(id);
        return character ? character->characterVo.get() : nullptr;
    }
    static SceneHandshake::Spawn Player(std::int32_t id, std::int32_t x, std::uint8_t clan,
                                        std::int32_t model) {
        SceneHandshake::Spawn spawn =
            SceneHandshake::Make(id, 3, x, -500, 0, "player" + std::to_string(id), 20000 + id);
        spawn.clan = clan;
        spawn.model = model;
        return spawn;
    }
};

TEST_F(SpawnLooksRoad, InTheServerLoadModeABodyWaitingForItsBundleShowsTheCareersDefault) {
    // The preview model's bundle (resource 1301) is left to the background download; the role
    // model's (resource 1101, path "RoleModel") is in.
    UpdateGame& update = *UpdateGame::Instance();
    const AssetBundleInfo* deferred = update._netVersionDict.Find("mode_bundle_previewmodel.bundle");
    ASSERT_NE(deferred, nullptr);
    update._miniFileDict.Add(*deferred);
    ASSERT_NE(update._netVersionDict.Find("mode_bundle_rolemodel.bundle"), nullptr);
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::Server;

    ASSERT_TRUE(server.Send(
        SceneHandshake::CreatureMini({Player(kDressed, -600, 1, 1101), Player(kWaiting, -500, 2, 1301)})));
    ASSERT_TRUE(FramesUntil([] { return Record(kDressed) && Record(kWaiting); })) << Dump(&WorldDump::Write);
    EXPECT_EQ(Record(kDressed)->modelAvatar, 1101) << "its bundle is downloaded";
    EXPECT_EQ(Record(kWaiting)->modelAvatar, 1002) << "career 2's default body";
}

TEST_F(SpawnLooksRoad, AClanBossBearsTheSchoolChallengesNameAndOtherMonstersTheirRows) {
    seams.Set(CharacterMgrSeams::Instance().clanBossName, [] { return std::string("侠客甲"); });
    SceneHandshake::Spawn boss = SceneHandshake::Make(kClanBoss, 1, 700, 700, 300010);
    ASSERT_TRUE(server.Send(SceneHandshake::CreatureMini({boss})));
    ASSERT_TRUE(FramesUntil([] { return Record(kClanBoss) != nullptr; })) << Dump(&WorldDump::Write);
    EXPECT_EQ(Record(kClanBoss)->name(), "侠客甲");
    Character& character = *SceneController::instance()->getCharacter(kClanBoss);
    const auto named = [&character] {
        CharacterInfoBar* bar = character.infoBar();
        if (!bar) return std::string("<no bar>");
        bar->bind();
        return bar->txtName ? bar->txtName->text : std::string("<no name>");
    };
    EXPECT_TRUE(FramesUntil([&] { return named().find("侠客甲") != std::string::npos; })) << named();
    // The bandits' chief of the realm's scene is no clan boss.
    ASSERT_NE(Record(SceneHandshake::kBossId), nullptr);
    EXPECT_EQ(Record(SceneHandshake::kBossId)->name(), "山贼头目");
}

}  // namespace
}  // namespace world_road
