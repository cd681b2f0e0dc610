#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/BattleActivityRecords.h"
#include "host/mvc/Proxy.h"
#include "hud/activity/BattleActivityModel.h"

struct BattleQiZhiPo;
// The arena, battlefield and peach-garden model: the matching team, ready states, scores,
// results, reward boxes, battlefield tasks, the role-to-camp map and the peach-garden times. The
// battle decoder fills it; each operation stores what its message said and raises the
// notification the activity panels redraw from. The HUD reads it as its BattleActivityModel.
class QOVActivityBattleProxy : public host::Proxy, public IDataModel, public BattleActivityModel {
public:
    static constexpr const char* NAME = "QOVActivityBattleProxy";
    // Activity types of the time records and of the cancelled matching.
    static constexpr std::int32_t kArena = 1;
    static constexpr std::int32_t kBattlefield = 2;
    // The system parameter naming the arena scene.
    static constexpr std::int32_t kArenaSceneParam = 93;
    // The unlock of the battlefield tasks and the battlefield's activity row.
    static constexpr std::int32_t kTaskSystemOpenId = 5295;
    static constexpr std::int32_t kBattlefieldActivityId = 5124;

    QOVActivityBattleProxy();
    static QOVActivityBattleProxy* Current();
    // Per login: lists and time records emptied, current records dropped, both peach-garden times
    // 0, and the signup agreements, which a sent signup empties too. Scores, win counts, the match
    // id, death and ready counts, camps, endorsements, the task count and the continue flags stay.
    void Reset() override;

    // Requests. The arena's ready and refusal need a found match (an id of 1 or more); the
    // battlefield's send whatever id they hold. The task requests show the busy indicator, which
    // the task answers hide.
    static void RequestArenaBeginMatch();
    static void RequestArenaEndMatch();
    void RequestArenaReady() const;
    void RequestArenaMatchCancel() const;
    static void RequestAreanBoxInfo();
    // 20210; the index is queued once for the answer, which names none; sent in every case.
    void RequestAreanOpenBox(std::int32_t index);
    static void RequestMingGuangBeginMatch();
    static void RequestMingGuangEndMatch();
    void RequestMingGuangReady() const;
    void RequestMingGuangReadyCancell() const;
    static void RequestMingGuangInfoList();
    static void RequestMingGuangEndorse(std::int32_t type);
    static void RequestMingGuangTaskList();
    static void RequestMingGuangGetAward(std::int32_t id);
    static void RequestMingGuangAcceptList();
    static void RequestMingGuangAcceptOne(std::int32_t id);
    static void RequestMingGuangDropTask(std::int32_t id);
    static void RequestMingGuangGetCampListPos();
    static void ShowNetwork();
    static void HideNetwork();

    // The continued-matching flags of a finished round, read and cleared (the arena's shown score
    // takes its score).
    struct ContinuedMatching {
        bool goOnSSD = false;
        bool goOnHSZD = false;
    };
    ContinuedMatching TakeContinuedMatching();

    // Queries.
    bool haveBoxToReceive() const;
    bool haveMingGuangTaskToAccept() const;
    // The battlefield's camps are told by world id: the role is looked up as its scene character
    // first (a role without one, and a world id not told, count camp 0).
    bool isSameCamp(std::int64_t roleId) const;

    // Arena.
    void ArenaBeginMatch(std::int32_t type);
    void ArenaBoxInfo(std::int32_t type1, std::int32_t type2, std::int32_t type3);
    void ArenaEndMatch(std::int32_t type);
    void ArenaEvent(std::int32_t id);
    void ArenaFinish(std::int32_t winCamp, std::int32_t leftDie, std::int32_t rightDie, std::int64_t hunId,
                     std::int64_t shenId);
    void ArenaInfo(std::int32_t score, std::int32_t winnum, std::int32_t type);
    void ArenaKillInfo(std::int32_t leftDie, std::int32_t rightDie);
    void ArenaMatchCancell(std::int64_t roleId);
    void ArenaOpenBox();
    void ArenaReady(std::int64_t roleId);
    void ArenaStart(std::int32_t teamId);
    void ArenaStatus(std::int32_t type, std::int32_t status, std::int32_t time);
    void SetArenaFinishData(std::int64_t roleId, const std::string& name, std::int32_t camp,
                            std::int32_t clan, std::int32_t lv, std::int32_t kill, std::int32_t die,
                            std::int32_t award, std::int32_t gender, std::int32_t zhangong);
    void SetTeamInfo(std::int64_t roleId, const std::string& name, std::int32_t clan, std::int32_t camp,
                     std::int32_t gender);

    // Battlefield.
    void MingGuangAcceptList(std::int32_t result, std::vector<std::int32_t> list);
    void MingGuangAcceptOne(std::int32_t result, std::int32_t times, std::int32_t id, std::int32_t taskid,
                            std::int32_t progress, std::int32_t state, std::int32_t index);
    void MingGuangCamp(std::int32_t id, std::int32_t camp);
    void MingGuangCampScorebroad(std::int32_t camp);
    void MingGuangCapturebroad(std::int32_t textId, const std::string& name, std::int32_t treasureId,
                               std::int32_t camp, std::int32_t id);
    // The capture tip of a flag row: the player and the flag (absent: empty) in green, the camp in
    // its colour, formatted into notice1 for text id 1 and notice2 otherwise.
    static std::string CaptureTip(const BattleQiZhiPo& row, std::int32_t textId, const std::string& name,
                                  const std::string* flagName, std::int32_t camp);
    void MingGuangContinueKillNumbroad(const std::string& name, std::int32_t killnum);
    void MingGuangDropTask(std::int32_t result, std::int32_t id);
    void MingGuangEndorse(std::int32_t type, std::int32_t num);
    void MingGuangGetAward(std::int32_t result, std::int32_t id);
    void MingGuangGetCampListPos(std::vector<MiniMapPointInfo> points, std::vector<std::int32_t> flags);
    void MingGuangInfoList(std::int32_t killnum, std::int32_t assist, std::int32_t contrib);
    void MingGuangMyScore(std::int32_t score, std::int32_t winnum);
    void MingGuangRankResult(std::int32_t winCamp);
    void MingGuangRankResult(std::int32_t mingguangScore, std::int32_t killnum, std::int32_t assist,
                             std::int32_t contrib, std::int32_t battleScore);
    void MingGuangReady(std::int64_t roleId, std::int32_t lanNum, std::int32_t hongNum);
    void MingGuangReadyCancell();
    void MingGuangRestartMatch();
    void MingGuangStart(std::int32_t teamId);
    void MingGuangTaskList(std::int32_t times);
    void MingGuangTotalScoreInfo(std::int32_t camp1score, std::int32_t camp2score, std::int32_t camp1capture,
                                 std::int32_t camp2capture);
    void SetMingGuangListInfo(std::int32_t camp, const std::string& name, std::int32_t clan,
                              std::int32_t killnum, std::int32_t assist, std::int32_t contrib);
    void SetMingGuangResultInfo(std::int32_t type, std::int32_t camp, const std::string& name,
                                std::int32_t clan, std::int32_t gender, std::int64_t value);
    void SetTaskData(std::int32_t id, std::int32_t taskid, std::int32_t progress, std::int32_t state,
                     std::int32_t index);
    // Takes out the first task record of the id; an unknown id removes nothing.
    bool DeleteTaksInfo(std::int32_t id);

    // Peach garden.
    void SetPeachRobberyCreatureInfo(const PeachRobberyCreatureInfo& info);

    std::vector<TeamInfo> matchingTeamList;
    std::vector<TeamInfo> arenaFinishList;
    std::vector<MingGuangResultInfo> mingGuangWinList;
    std::vector<MingGuangTaskInfo> mingGuangTaskList;
    std::optional<ArenaFinishInfo> arenaFinishInfo;
    std::optional<MingGuangEndInfo> mingGuangEndInfo;
    std::optional<PeachRobberyCreatureInfo> peachRobberyCreatureInfo;
    std::int32_t reachRobberyJoinTime = 0;
    std::int32_t reachRobberyStartTime = 0;
    std::vector<std::int64_t> AgreedIdList;

    std::int32_t curTeamId = 0;
    // Box states, index 0-2: -1 not yet earned, 0 opened, 1 ready to open.
    std::vector<std::int32_t> boxInfoList;
    // Box indexes asked to open and not yet answered, oldest first.
    std::vector<std::int32_t> openBoxIndexList;
    std::int32_t ssd_score = 0;
    std::int32_t ssd_winnum = 0;
    std::int32_t ssd_show_score = 0;
    std::int32_t hszd_score = 0;
    std::int32_t hszd_winnum = 0;
    bool isGoOnMatchSSD = false;
    bool isGoOnMatchHSZD = false;
    std::int32_t winHSZDCamp = 0;
    std::int32_t lanNum = 0;
    std::int32_t hongNum = 0;
    std::int32_t curEndorseType = 0;
    std::int32_t curEndorseNum = 0;
    // The day's acceptance count as the server tells it; 0: a task can still be taken today.
    std::int32_t taskTimes = 0;
    std::optional<std::vector<std::int32_t>> acceptList;
    // Battlefield camp by world id.
    std::map<std::int64_t, std::int32_t> roleCampDict;
};
