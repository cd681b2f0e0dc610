#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/dungeon/DungeonScenes.h"
#include "realm/net/Desk.h"
#include "realm/script/TimedCue.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// The realm's dungeon desk. An enter request (20100 with the dungeon id) moves the hero into the
// dungeon's scene (the scene order 18002): the one its row names, else the common dungeon scene. A
// captain's team entry (20102 with the dungeon id) moves the captain and the team's other members
// the same way. Once the client asks to be spawned there (18410), the server names the dungeon
// (20100: id, milliseconds left, state 0), spawns the dungeon's own creatures and plays its
// scripted messages, each a number of seconds after that entry. A spectator entry first tells the
// hero's own record with the spectator flag and names the dungeon with state 1. A leave request
// (20101, or 19507 of the endless corridor) moves the hero back to the world scene and drops what
// was still to play; the leave requests and the novice dungeon's fake ready end (20212) are
// recorded with their bytes.
class DungeonDesk : public Desk {
public:
    static constexpr std::int32_t kEnter = ProtocolIn::CMD_ENTER_RAID;
    static constexpr std::int32_t kTeamEnter = ProtocolIn::CMD_TEAM_ENTER_RAID;
    static constexpr std::int32_t kLeave = ProtocolIn::CMD_LEAVE_RAID;
    static constexpr std::int32_t kCorridorLeave = ProtocolIn::CMD_LIMITLESSTOWER_EXIT;
    static constexpr std::int32_t kFakeReadyDone = ProtocolIn::CMD_RAID_FAKE;
    static constexpr std::int32_t kHudReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;

    // The dungeon scene an entry moves into when the desk knows no scene of the dungeon's own (a
    // scene of type 2), the world scene a leave moves back to, and the time a dungeon has left at
    // its entry.
    static constexpr std::int32_t kDungeonScene = DungeonScenes::kCommonScene;
    static constexpr std::int32_t kWorldScene = SceneHandshake::kTestScene;
    static constexpr std::int32_t kMillisLeft = 600000;

    // The entry states of 20100.
    static constexpr std::int32_t kEntered = 0;
    static constexpr std::int32_t kWatching = 1;
    static constexpr std::int32_t kStateOnly = 2;

    // The fixture's dungeons: solo main story, a main story for three, a guard dungeon, one left
    // at once after a win, the new guard dungeon, one whose win always shows the win panel.
    static constexpr std::int32_t kSolo = 9001;
    static constexpr std::int32_t kParty = 9003;
    static constexpr std::int32_t kGuard = 9002;
    static constexpr std::int32_t kLeaveAtOnce = 9010;
    static constexpr std::int32_t kNewGuard = 9014;
    static constexpr std::int32_t kAlwaysWinPanel = 9023;

    // One scripted message: its name (one of CueNames) and when it goes, in seconds after the entry.
    using Cue = TimedCue;
    // A request the desk took, as it came.
    struct Request {
        GameServer::PeerId peer = 0;
        Bytes payload;
    };
    using HeroRecord = std::function<std::optional<SceneHandshake::Spawn>(GameServer::PeerId)>;
    using RoleOf = std::function<std::optional<std::pair<std::int64_t, std::string>>(GameServer::PeerId)>;
    // The connections of the other members of a connection's team; none outside a team.
    using PartyOf = std::function<std::vector<GameServer::PeerId>(GameServer::PeerId)>;

    // The names a cue may take, in the order the usage lists them.
    static const std::vector<std::string>& CueNames();
    static bool IsCue(const std::string& what);

    // Entries are made as a spectator.
    void SetSpectator(bool on);
    // The hero's record for the spectator entry; the role playing a connection for the statistics.
    void SetHeroRecord(HeroRecord source);
    void SetRoleOf(RoleOf source);
    // Where each dungeon is played; without it every dungeon is played in kDungeonScene.
    void SetScenes(DungeonScenes scenes);
    // The creatures a dungeon's scene holds, spawned once its entry is told.
    void AddSpawns(std::int32_t dungeonId, std::vector<SceneHandshake::Spawn> spawns);
    void SetPartyOf(PartyOf source);
    void AddCues(std::vector<Cue> cues);
    // Once the HUD is ready the hero is moved into the dungeon scene as if it stood in the new guard
    // dungeon: 20100 with state 2 only, then the cues.
    void SetGuardSceneOnReady(bool on);
    void AttachTo(GameServer& server);
    // Sends the cues that are due; the realm's loop calls it.
    void Step() override;

    // Moves a connection's hero into the dungeon's scene; the entry is told once it asks to be
    // spawned there. The party's entry after a ready check goes through here too.
    void MoveIn(GameServer& server, GameServer::PeerId peer, std::int32_t dungeonId, std::int32_t state);
    // The scene an entry into the dungeon moves to.
    std::int32_t SceneOf(std::int32_t dungeonId) const;
    std::vector<Request> Requests() const;

    // The server's messages, command id first.
    static Bytes Info(std::int32_t dungeonId, std::int32_t millisLeft, std::int32_t state);  // 20100
    static Bytes Account(std::int32_t dungeonId, std::int32_t win, const std::string& award,
                         std::int32_t seconds);  // 20101
    struct Damage {
        std::int64_t roleId = 0;
        std::string name;
        std::int64_t damage = 0, hurt = 0, heal = 0;
    };
    static Bytes Statistics(const std::vector<Damage>& rows);  // 20102
    static Bytes Guard(std::int32_t npcBlood, std::int32_t wave, std::int32_t groups, std::int32_t monsters,
                       std::int32_t nextTime);  // 20121
    static Bytes GuardNew(std::int32_t npcBlood, std::int32_t wave, std::int32_t allWave,
                          std::int32_t monsters);                                            // 20123
    static Bytes Spectators(std::int32_t count);                                             // 18426
    static Bytes Talk(std::int32_t talkId);                                                  // 20122
    static Bytes AllDown();                                                                  // 20118
    static Bytes AllUp();                                                                    // 20119
    static Bytes PassLayerOpen(std::uint8_t state, std::int32_t exp, std::int32_t raidUid);  // 19401
    static Bytes PassLayerState(std::uint8_t state, const std::string& names);               // 19402
    // The awards of a won dungeon: copper, then two item stacks.
    static const std::string& WinAwards();

    // The payload of a cue for a connection in a dungeon; none for a name that is no cue.
    std::optional<Bytes> Play(const std::string& what, GameServer::PeerId peer, std::int32_t dungeonId) const;

private:
    struct Entry {
        std::int32_t dungeonId = 0;
        std::int32_t sceneId = kDungeonScene;
        std::int32_t state = kEntered;
        bool told = false;
    };
    struct Due {
        GameServer::PeerId peer = 0;
        std::string what;
        std::int32_t dungeonId = 0;
        std::chrono::steady_clock::time_point at;
    };

    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    void Tell(GameServer& server, GameServer::PeerId peer, Entry& entry);
    void Record(GameServer::PeerId peer, const Bytes& payload, const std::string& what);

    bool spectator_ = false;
    bool guardOnReady_ = false;
    HeroRecord heroRecord_;
    RoleOf roleOf_;
    PartyOf partyOf_;
    DungeonScenes scenes_;
    std::map<std::int32_t, std::vector<SceneHandshake::Spawn>> spawns_;
    std::vector<Cue> cues_;
    std::map<GameServer::PeerId, Entry> entries_;
    std::vector<Due> due_;
    std::vector<Request> requests_;
    std::vector<GameServer::PeerId> readyServed_;
};

}  // namespace realm
