// The realm's scripted deaths reach the client over a real socket: each monster leaves by its death
// expression, the boss opens its bar before the first update, the hero's companion reports its
// share of hit points, and a dead player stays where it fell.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/NewMonsterPo.h"
#include "core/wire/ByteArray.h"
#include "realm/world/DeathDesk.h"
#include "realm/world/SceneHandshake.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/gather/GatherFixture.h"
#include "world/MonsterRows.h"
#include "world/characters/CharacterStatuses.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/messages/SceneMessage.h"

namespace {

using namespace std::chrono_literals;
using realm::DeathDesk;

constexpr std::int32_t kHero = realm::SceneHandshake::kHeroId;
constexpr std::int32_t kExpressionRow = 400000;  // + the death expression
// Kept clear of the four expression rows, which end at 400003.
constexpr std::int32_t kBossRow = 400010;

// Joins both ends in one process: the scripted desk sits on the loopback server, while the client
// side decodes its messages and plays the deaths out on the characters made by Victim.
class RealmDeathsTest : public gather::GatherFixture {
protected:
    RealmDeathsTest() {
        desk.SetScript(DeathDesk::EveryKind());
        desk.AttachTo(loopback.server);
        // The client needs all three groups registered before anything arrives, since the deaths
        // come in as encoded messages.
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterSpawnDecoders,
                                                         &Message::SceneMessage::RegisterMoveDecoders};
        CommandManager::Instance().init(decoders);
        // Row 400000 gets expression 0 and row 400003 gets expression 3, so a monster's template
        // id alone fixes how it dies.
        for (int expression = 0; expression < 4; ++expression)
            rows[kExpressionRow + expression].deathExpression = expression;
        rows[kBossRow].subType = RoleType::MONSTER_BOSS;
    }

    // Builds a character by hand at 100 of 100 hit points. The record and the bar are filled in
    // before addCharacter, so the controller never holds a character without them.
    template <class T>
    T& Victim(std::int32_t id, int type, std::int32_t row, glm::vec3 at) {
        auto& object = host::GameObject::Create("victim" + std::to_string(id));
        object.GetTransform().SetPosition(at);
        T& character = object.AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->type = type;
        character.characterVo->monsterTemplateId = row;
        character.characterVo->batHp = 100;
        character.characterVo->batHpMax = 100;
        // The bare head bar the hit points report through.
        character.characterInfoBar = &host::GameObject::Create("bar" + std::to_string(id));
        character.characterInfoBar->template AddComponent<CharacterInfoBar>();
        controller->addCharacter(character);
        return character;
    }

    realm::DeathDesk desk;
    std::map<std::int32_t, NewMonsterPo> rows;
};

TEST_F(RealmDeathsTest, EveryScriptedDeathArrivesAndEachBodyLeavesInItsOwnTime) {
    Enter();
    UseMonsterRows(rows);
    // Listening starts before the request goes out, so that the first boss notification can't be
    // missed.
    NotificationCapture heard{{"SHOW_BOSS_INFO_BAR", "UPDATE_BOSS_INFO_BAR", "PET_IN_BATTLE_HP_CHANGE"}};
    struct Expect {
        std::int32_t id;
        std::optional<double> gone;  // seconds after the death; none: stays
    };
    // The four expressions differ in how long the body stays: 0, 2, 3.5 and 5 s. The player has no
    // time at all and must never go.
    const std::vector<Expect> expected = {{DeathDesk::kFirstVictim, 0.0},
                                          {DeathDesk::kFirstVictim + 1, 2.0},
                                          {DeathDesk::kFirstVictim + 2, 3.5},
                                          {DeathDesk::kFirstVictim + 3, 5.0},
                                          {DeathDesk::kBoss, 0.0},
                                          {DeathDesk::kCompanion, 2.0},
                                          {DeathDesk::kPlayer, std::nullopt}};
    for (int expression = 0; expression < 4; ++expression) {
        Victim<Monster>(DeathDesk::kFirstVictim + expression, RoleType::MONSTER, kExpressionRow + expression,
                        {2.0f + static_cast<float>(expression), 0, 3});
    }
    // It is created as an ordinary monster; what makes it a boss is the subType of its row.
    Victim<Monster>(DeathDesk::kBoss, RoleType::MONSTER, kBossRow, {2, 0, 5});
    // The leader's id is what ties this character to the hero, and without it there would be no
    // share to report.
    Victim<Character>(DeathDesk::kCompanion, RoleType::KNIGHT, 0, {1, 0, 4}).characterVo->leaderId = kHero;
    Victim<Player>(DeathDesk::kPlayer, RoleType::PLAYER, 0, {0, 0, 4});
    // This one isn't in the expected table, so its fate is neither timed nor waited for.
    Victim<Player>(DeathDesk::kStranger, RoleType::PLAYER, 0, {0, 0, 6});
    std::map<std::int32_t, host::Handle<Character>> handles;
    // Handles are taken while everyone is alive. A handle turns empty when its character is
    // destroyed, which is how the loop sees a body go.
    for (const Expect& e : expected) handles[e.id] = controller->getCharacter(e.id);

    // Sent last, when the victims, handles and listener are all in place for what the realm
    // answers.
    NetMgr::Instance().SendRequest(ByteArray(realm::SceneHandshake::kTeleportMe));
    // Frame by frame on the manual clock, noting when each victim fell and when it went.
    std::map<std::int32_t, double> fell;
    std::map<std::int32_t, double> went;
    // The limit is in real time because the messages cross a real socket; the deaths themselves
    // are timed on the engine's clock.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    const auto settled = [&] {
        for (const Expect& e : expected) {
            // Each victim must have fallen, but one without a leaving time isn't waited for any
            // further.
            if (!fell.count(e.id)) return false;
            if (e.gone && !went.count(e.id)) return false;
        }
        return true;
    };
    while (!settled() && std::chrono::steady_clock::now() < deadline) {
        Frame(1.0 / 30);
        const double now = engine.Time().time;
        for (const Expect& e : expected) {
            const host::Handle<Character>& handle = handles[e.id];
            // An empty handle or a destroyed character counts as fallen too: a body that leaves at
            // once may be gone before the die status is ever seen.
            if (!fell.count(e.id) &&
                (!handle || handle->hasDestroyed ||
                 (handle->fms && handle->fms->currentStatus() == CharacterStatusType::DIE)))
                fell[e.id] = now;
            // Checked after the fall and in the same pass, so a victim that vanishes at once gets
            // equal times and a difference of 0.
            if (fell.count(e.id) && !went.count(e.id) && !handle) went[e.id] = now;
        }
        // Leaves the socket time to deliver without moving the engine's clock, which advances just
        // by Frame.
        std::this_thread::sleep_for(1ms);
    }
    std::string seen;
    for (const Expect& e : expected)
        seen += " " + std::to_string(e.id) + (fell.count(e.id) ? " fell" : "") +
                (went.count(e.id) ? " went" : "");
    // On a timeout the message lists how far each victim got, for example an id that fell but
    // never went.
    ASSERT_TRUE(settled()) << "the deaths did not all arrive and play out:" << seen;
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(controller->getCharacter(e.id) != nullptr, !e.gone.has_value());
        if (!e.gone) continue;
        // The tolerance is 4.5 frames of 1/30 s: for 3.5 s, anything from 3.35 to 3.65 passes.
        EXPECT_NEAR(went[e.id] - fell[e.id], *e.gone, 0.15);
    }
    // Another second: the dead player still lies there, at 0 hit points.
    Frames(30);
    Character* player = controller->getCharacter(DeathDesk::kPlayer);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->hasDestroyed);
    EXPECT_EQ(player->characterVo->batHp, 0);

    // The boss: shown before the first update, which carries the hit points before the hit.
    std::vector<std::string> bossNames;
    std::vector<std::vector<std::int32_t>> updates;
    std::vector<float> shares;
    for (const host::Notification& n : heard.Heard()) {
        if (n.Name() == "PET_IN_BATTLE_HP_CHANGE") {
            // The cast throws if the body holds another type, so the payload's exact type is
            // checked as well.
            shares.push_back(std::any_cast<float>(n.Body()));
            continue;
        }
        bossNames.push_back(n.Name());
        if (n.Name() == "UPDATE_BOSS_INFO_BAR")
            updates.push_back(std::any_cast<std::vector<std::int32_t>>(n.Body()));
    }
    // Guards the two indexed reads that follow.
    ASSERT_GE(bossNames.size(), 2u);
    EXPECT_EQ(bossNames[0], "SHOW_BOSS_INFO_BAR");
    EXPECT_EQ(bossNames[1], "UPDATE_BOSS_INFO_BAR");
    // Each entry is the boss's id and a number of hit points. As these are the values before each
    // hit, the list opens at the full 100 and never shows 0.
    EXPECT_EQ(updates, (std::vector<std::vector<std::int32_t>>{
                           {DeathDesk::kBoss, 100}, {DeathDesk::kBoss, 60}, {DeathDesk::kBoss, 40}}));
    // Shares are fractions of the maximum: 50 of 100 gives 0.5. Both values are exact in a float,
    // so comparing them directly works.
    EXPECT_EQ(shares, (std::vector<float>{0.5f, 0.0f})) << "the companion's share at each change";
}

}  // namespace
