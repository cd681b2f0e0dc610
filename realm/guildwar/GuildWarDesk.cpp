/*
 * Plays a scripted guild war to the client: fixed records go out in answer to requests, some at
 * once and some on a timer. A role's entry queues the opening message; after that each request
 * reaches OnRequest, which records its id, collects the immediate answers and queues the later
 * ones through Soon. No stage of the war is kept, so the finals' entry is answered whether or not
 * the preliminaries were entered. The recorded ids and the praise count are shared by all
 * connections and guarded by mutex_.
 */
#include "realm/guildwar/GuildWarDesk.h"

#include <chrono>
#include <iostream>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "core/records/GuildBattleRecords.h"
#include "realm/activity/ActivityDesk.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/net/RequestLines.h"

namespace realm {

namespace {

// Both stages use these two names, so pairings and results speak of the same guilds.
constexpr const char* kOwnGuild = "青龙";
constexpr const char* kOtherGuild = "白虎";

// The id is a plain number, so a record paired with the wrong id still compiles; the caller must
// match them. The records below are filled by position, so their values must keep the order of the
// fields.
template <class R>
Bytes Out(std::int32_t id, const R& record) {
    return wire::Encoded(id, record);
}

}  // namespace

// The delay counts from this call, not from the message queued before it. Both callers hold mutex_
// here.
void GuildWarDesk::Soon(GameServer::PeerId peer, Bytes payload, double seconds) {
    Later(peer, std::move(payload), std::chrono::steady_clock::now() + SteadySeconds(seconds));
}

// The login desk is kept as a bare pointer and must outlive the requests; with null the hero's
// name stays empty. The handlers capture this, so the desk must outlive them too.
void GuildWarDesk::AttachTo(GameServer& server, const LoginDesk* login) {
    SendLaterOn(server);
    login_ = login;
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::lock_guard lock(mutex_);
        // The peer is read now, while the entering role's connection is the current one, because
        // the message leaves only after kOpenSeconds.
        Soon(to.CurrentPeer(), ActivityDesk::Opened(kPreliminaries), kOpenSeconds);
    });
    // A new request needs its id in this list as well as a case in OnRequest; an id with no case
    // is still recorded.
    server.On({ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_ENTER, ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_VIEW,
               ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_VIEWALLSCORE, ProtocolIn::CMD_GUILDBATTLEPRE_LEAVEWAITMAP,
               ProtocolIn::CMD_GUILDBATTLEPRE_LEAVE, ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_ENTER,
               ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_VIEW, ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_KICKOUT,
               ProtocolIn::CMD_GUILDBATTLEFINAL_GETRELIVEPOINT, ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP,
               ProtocolIn::CMD_GUILDBATTLEFINAL_PRAISE, ProtocolIn::CMD_ROLE_REVIVE_INFO},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) { OnRequest(to, id, payload); });
}

std::vector<std::int32_t> GuildWarDesk::Heard() const {
    std::lock_guard lock(mutex_);
    return heard_;
}

// The payload is ignored: the id alone picks the answer.
void GuildWarDesk::OnRequest(GameServer& server, std::int32_t id, const Bytes&) {
    const GameServer::PeerId peer = server.CurrentPeer();
    std::string hero;
    // Looked up before the lock is taken. The name stays empty if no role has entered on this
    // connection.
    if (login_)
        if (const auto entered = login_->RoleEnteredOn(peer)) hero = entered->role.roleName;
    std::vector<Bytes> answers;
    {
        // Covers the record, the praise count and the queueing, and is released before the
        // immediate answers are sent.
        std::lock_guard lock(mutex_);
        heard_.push_back(id);
        if (print_ && RequestLines::Shown()) std::cout << "realm: guild war request " << id << std::endl;
        using P = ProtocolOut;
        switch (id) {
            case ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_ENTER: {
                answers.push_back(Out(P::CMD_GUILDBATTLEPRE_WAIT_ENTER, GuildBattlePreWaitEnterVo{1}));
                answers.push_back(
                    Out(P::CMD_GUILDBATTLEPRE_WAIT_COUNT, GuildBattlePreWaitCountVo{12, 340, 1, 30}));
                answers.push_back(Out(P::CMD_GUILDBATTLEPRE_STATUS, GuildBattlePreStatusVo{0, 30, false}));
                // Out encodes at once, so the queued bytes hold the hero's name as of this request
                // and the local records may end with the case.
                GuildBattlePrePkInfoVo pairing{1, kOwnGuild, kOtherGuild, {{1, 1, hero}}, {{2, 0, kKiller}}};
                Soon(peer, Out(P::CMD_GUILDBATTLEPRE_PKINFO, pairing), 1);
                Soon(peer,
                     Out(P::CMD_GUILDBATTLEPRE_ENTERINFO,
                         GuildBattlePreEnterInfoVo{kOwnGuild, kOtherGuild, 3, 2}),
                     2);
                GuildBattlePreThisTimeResultInfoVo match{
                    1, 20, 300, 15, 40, 5000, {{hero, 40, 1, 1, 3, 1}}, {{kKiller, 41, 2, 0, 1, 3}}};
                Soon(peer, Out(P::CMD_GUILDBATTLEPRE_THISTIME_RESULTINFO, match), 3);
                GuildBattlePreDayResultVo day{1, 1, 380,  15, 1,
                                              1, 3, 5000, 20, {{kOwnGuild, 1, 380}, {kOtherGuild, 2, 300}}};
                Soon(peer, Out(P::CMD_GUILDBATTLEPRE_DAY_RESULT, day), 4);
                // The close at 5 s and the opening at 5.1 s are kept apart so that the
                // preliminaries end before the finals begin. A second entry request would queue
                // the whole series again.
                Soon(peer, ActivityDesk::Closed(kPreliminaries), 5);
                Soon(peer, ActivityDesk::Opened(kFinals), 5.1);
                break;
            }
            case ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_VIEW:
                // The figures are fixed: the own guild shows 340 here even after the day's result
                // has told 380.
                answers.push_back(
                    Out(P::CMD_GUILDBATTLEPRE_WAIT_VIEW,
                        GuildBattlePreWaitViewVo{
                            1, 30, {{kOwnGuild, 340}, {kOtherGuild, 300}}, 1, 340, 12, 15, 40}));
                break;
            case ProtocolIn::CMD_GUILDBATTLEPRE_WAIT_VIEWALLSCORE:
                answers.push_back(Out(P::CMD_GUILDBATTLEPRE_WAIT_VIEWALLSCORE,
                                      GuildBattlePreWaitViewAllScoreVo{1, {{hero, 1, 1, 12000, 15, 40}}}));
                break;
            case ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_ENTER: {
                answers.push_back(Out(P::CMD_GUILDBATTLEFINAL_WAIT_ENTER, GuildBattleFinalWaitEnterVo{1, 0}));
                answers.push_back(Out(P::CMD_GUILDBATTLEFINAL_WAIT_COUNT,
                                      GuildBattleFinalInfoVo{60, 1, kOwnGuild, 8, kOtherGuild, 9}));
                answers.push_back(
                    Out(P::CMD_GUILDBATTLEFINAL_PKINFO,
                        GuildBattleFinalPKInfoVo{5, 1, 1, kOwnGuild, hero, 8, kOtherGuild, kKiller, 9}));
                Soon(
                    peer,
                    Out(P::CMD_GUILDBATTLEFINAL_ENTER,
                        GuildBattleFinalBattleSceneEnterVo{kOwnGuild, 8, 0, kOtherGuild, 9, 0, 30, 0, 40, 2}),
                    1);
                // The finals reuse the preliminaries' status and kill messages. The clock is due
                // at 1.1 s, just after the battle map's entry at 1 s.
                Soon(peer, Out(P::CMD_GUILDBATTLEPRE_STATUS, GuildBattlePreStatusVo{1, 300, true}), 1.1);
                Soon(peer,
                     Out(P::CMD_GUILDBATTLEPRE_KILLINFO,
                         GuildBattlePreKillInfoVo{2, 1, 1, kKiller, hero, 2, 0, 1, 1}),
                     1.5);
                Soon(peer,
                     Out(P::CMD_GUILDBATTLEFINAL_WINRESULT,
                         GuildBattleFinalBattleWinResultVo{1, 1, 0, 8000, kOwnGuild, 8, hero, kOtherGuild, 9,
                                                           kKiller}),
                     3);
                GuildBattleFinalBattleKillerRankVo rank{
                    1, 1, 0, kOwnGuild, {{kRankedRole, kKiller, 2, 0, kOtherGuild, 5, 0}}};
                // Due half a second after the result at 3 s, so the ranking follows it.
                Soon(peer, Out(P::CMD_GUILDBATTLEFINAL_KILLERRANK, rank), 3.5);
                break;
            }
            case ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_VIEW:
                answers.push_back(Out(P::CMD_GUILDBATTLEFINAL_WAIT_VIEW,
                                      GuildBattleFinalPlayerListVo{
                                          {{101, hero, 1, 12000, 1, 0}, {102, "副将", 2, 9000, 2, 1}}}));
                break;
            case ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP:
                answers.push_back(
                    Out(P::CMD_GUILDBATTLEFINAL_GETSMALLMAP,
                        GuildBattleFinalBattleMapInfoVo{{{25300, 0, 25500}}, 40, 1, 30, 0, 20000, 0, 30000}));
                break;
            case ProtocolIn::CMD_GUILDBATTLEFINAL_PRAISE:
                // The count rises before it is encoded, so the first praise is told 1 and the
                // second 2, whichever connection sends it. The role told is kRankedRole, whatever
                // the request named.
                answers.push_back(
                    Out(P::CMD_GUILDBATTLEFINAL_PRAISE, GuildBattleFinalPraiseVo{kRankedRole, ++praise_}));
                break;
            // Leaving, the kick-out, the relive point and the revive end here with answers left
            // empty.
            default:
                break;  // recorded only
        }
    }
    server.Send(answers);
}

}  // namespace realm
