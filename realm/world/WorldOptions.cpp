/*
 * Turns the realm's world flags into a populated test scene and connects the desks that serve it.
 * Take records the flags, Scene creates the shared handshake on first use and lets each option
 * group add its characters, and AttachTo then registers the handlers and creates the relay. HeroOf
 * and SceneOf give other code lookups that go through that relay.
 */
#include "realm/world/WorldOptions.h"

#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "realm/Realm.h"
#include "realm/battle/RaidOptions.h"
#include "realm/login/LoginDesk.h"
#include "realm/map/MapOptions.h"
#include "realm/script/OptionText.h"
#include "realm/sworn/MentorOptions.h"
#include "realm/sworn/SwornOptions.h"
#include "realm/world/GatherDesk.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/StoryDesk.h"
#include "realm/world/WorldRelay.h"

namespace realm {

namespace {
// The notices of the test scene on arrival: kind and count.
const std::vector<std::pair<std::uint8_t, std::int32_t>> kArrivalNotices = {{1, 3}, {2, 1}};
}  // namespace

bool WorldOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--arrival", &arrival},
                              {"--sect-envoy", &sectEnvoy},
                              {"--exam-final-npc", &examFinalNpc},
                              {"--refuse-teleport", &refuseTeleport},
                              {"--boss-dungeon", &bossDungeon},
                              {"--quest-herbs", &questHerbs},
                              {"--photo-scene", &photoScene}});
}

void WorldOptions::AddTo(SceneHandshake& scene) const {
    if (sectEnvoy) scene.others.push_back(SceneHandshake::Make(8015, 2, 100, 550, 30001));
    if (examFinalNpc) scene.others.push_back(SceneHandshake::Make(8234, 2, 0, 450, 30234));
    if (questHerbs) {
        // The x position follows from the id, which spaces the three a metre apart: 48131 stands
        // at 400, 48132 at 500 and 48133 at 600, all at z 400.
        for (const std::int32_t id : {48131, 48132, 48133})
            scene.others.push_back(SceneHandshake::Make(id, 5, 400 + (id - 48131) * 100, 400, 400003));
    }
    if (photoScene) {
        // Each relation on a role of its own, as the friend, guild, sworn and marriage desks report them.
        scene.others.push_back(SceneHandshake::Make(8601, 3, 300, 300, 0, "雄霸", 300001));
        scene.others.push_back(SceneHandshake::Make(8602, 3, 350, 300, 0, "聂风", 300003));
        scene.others.push_back(SceneHandshake::Make(8603, 3, 400, 300, 0, "结义兄", 7300));
        scene.others.push_back(SceneHandshake::Make(8604, 3, 450, 300, 0, "侠侣", 7400));
        // From here the records are not players, so they carry a monster row and no name or role
        // id. The kind 3 entries do the reverse and pass 0 as the row.
        scene.others.push_back(SceneHandshake::Make(8605, 2, 300, 400, 30001));
        scene.others.push_back(SceneHandshake::Make(8606, 2, 350, 400, 30950));
        scene.others.push_back(SceneHandshake::Make(8607, 1, 400, 400, 300001));
        scene.others.push_back(SceneHandshake::Make(8608, 6, 450, 400, 400003));
        scene.others.push_back(SceneHandshake::Make(8609, 3, 500, 300, 0, "林月如", 7002));
    }
    if (arrival) {
        // A fresh script leaves the other additions at their defaults, so arrival brings the
        // notices and nothing more.
        SceneHandshake::Script script;
        script.mapNotices = kArrivalNotices;
        scene.SetScript(std::move(script));
    }
    // Assigned even when the flag is off. The story desk receives the same option, so the two
    // agree on whether teleports are refused.
    scene.refuseTeleport = refuseTeleport;
}

void WorldOptions::AttachTo(GameServer& server, StoryDesk& story) const {
    story.refuseTeleport = refuseTeleport;
    story.bossDungeon = bossDungeon;
    story.AttachTo(server);
}

SceneHandshake& WorldOptions::Scene(Realm& realm) {
    // Later calls must return the same object: the desks share one handshake, and running the
    // groups again would append their characters twice.
    if (scene) return *scene;
    // The pointer is stored before the groups run, so a nested call to Scene would find this
    // object and not build a second one.
    scene = &realm.Make<SceneHandshake>();
    // The fixed NPCs, in the order the spawn list has always had them.
    AddTo(*scene);
    realm.Of<MapOptions>().AddTo(*scene);
    realm.Of<RaidOptions>().AddTo(*scene);
    realm.Of<SwornOptions>().AddTo(*scene);
    realm.Of<MentorOptions>().AddTo(*scene);
    return *scene;
}

// The relay is looked up at each call, not when the function is made, so this may be handed out
// before AttachTo; until the relay exists the answer is nullopt. The function captures this
// object, which must outlive it.
HeroOfPeer WorldOptions::HeroOf() const {
    return [this](GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return relay ? relay->HeroOf(peer) : std::nullopt;
    };
}

SceneOfPeer WorldOptions::SceneOf() const {
    return [this](GameServer::PeerId peer) -> std::optional<std::int32_t> {
        return relay ? relay->SceneOf(peer) : std::nullopt;
    };
}

bool WorldOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    LoginDesk& logins = realm.Logins();
    // Reuses the scene if an option group has already asked for it, and otherwise builds it now,
    // before any handler is attached.
    SceneHandshake& handshake = Scene(realm);
    // Only a role login the desk accepts is given its scene.
    handshake.SetAdmission([&logins](const GameServer& on, const Bytes& request) {
        // The login desk is captured by reference and asked at each role login, so it must outlive
        // the handshake's use of this check.
        return logins.Entering(on, request).has_value();
    });
    handshake.AttachTo(server);
    realm.Make<GatherDesk>(handshake).AttachTo(server);
    AttachTo(server, realm.Make<StoryDesk>());
    // Several clients share the world; mounts are answered from the fixture's dress rows.
    std::string error;
    std::optional<std::map<std::int32_t, std::int32_t>> dressModels =
        WorldRelay::LoadDressModels(WorldRelay::FixtureDressPath(), error);
    // Missing dress rows do not stop the start: the reason is logged and the relay gets an empty
    // map instead.
    if (!dressModels) std::cerr << "realm: no dress rows, mounts go unanswered: " << error << "\n";
    // From this assignment on, the functions from HeroOf and SceneOf begin to give real answers.
    relay = &realm.Make<WorldRelay>(handshake, logins, dressModels.value_or(std::map<std::int32_t, std::int32_t>{}));
    relay->AttachTo(server);
    relay->SetPrintRequests(true);
    return true;
}

}  // namespace realm
