#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/guild/activity/GangActivityVo.h"
#include "features/guild/model/GangMemberVO.h"
#include "features/guild/model/GangSevenDaysVO.h"
#include "features/guild/model/GangSimpleVO.h"
#include "features/guild/model/GangVO.h"
#include "features/guild/plant/FlowerPlantSVO.h"
#include "features/guild/quiz/GuildAnswerVO.h"
#include "host/mvc/Proxy.h"

// The client's model of the guild: the player's own guild and its members, the record of a guild he
// looks at, the guild list with his applications and responses, the applications to his guild and
// what each request sent, which its answer needs. The server decides every outcome; answers are
// matched to requests only by their order of arrival, so each kind of request keeps what it sent
// last until its answer comes.
class GangProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GangProxy";
    using Gang = std::shared_ptr<GangVO>;
    using Member = std::shared_ptr<GangMemberVO>;
    using Entry = std::shared_ptr<GangSimpleVO>;

    // Positions and the rights the client checks.
    static constexpr std::int32_t kLeader = 999;
    static constexpr std::int32_t kFormerLeader = 20;
    static constexpr std::int32_t kRightAppoint = 1;
    static constexpr std::int32_t kRightEditTexts = 2;
    static constexpr std::int32_t kRightApplications = 6;
    static constexpr std::int32_t kRightLeave = 7;
    static constexpr std::int32_t kRightRemove = 8;
    // The recruiting line's channel.
    static constexpr std::int32_t kRecruitChannel = 1011;

    // Where a member record came from, which decides the list it is stored in.
    enum class MemberSource {
        GuildRecord,   // inside a guild record (22000)
        MemberPush,    // the member push (22001)
        Applications,  // the application list (22005)
    };

    GangProxy();
    // The proxy of the current facade; nullptr without one.
    static GangProxy* Current();

    // The model's state. Screens read the records in place; a guild record answer replaces
    // `gangVO` or `otherGangVO` by a new record, so whoever holds the old one keeps it unchanged.
    Gang gangVO;
    Gang otherGangVO;
    std::vector<Member> gangMemberList;
    // A count of the changes of `gangMemberList` and its records: whoever changes them in place
    // (a screen that sorts them) counts the change, so that a reader of the same count knows the
    // members are as it last read them.
    std::uint64_t MembersRevision() const { return membersRevision_; }
    void MembersChanged() { ++membersRevision_; }
    std::vector<Entry> gangInfoList;
    std::int32_t qingJiaState = -1;
    std::int32_t curIsApply = -1;
    std::int32_t curGuildId = -1;
    std::int64_t curRoleId = -1;
    std::int32_t curPosition = -1;
    bool isSelfPosition = false;
    std::string curXuanYan;
    std::string curGuildName;
    std::int32_t guildHandleApplicationState = -1;
    bool isQuerySelfGang = false;
    bool isQueryApplyMemberList = false;
    std::vector<Member> gangApplyMemberList;
    // The role had no guild when a guild id was last announced to it.
    bool isCreateGang = false;
    // The guild window set it just before asking to leave; cleared when the model leaves.
    bool isSelfQuitGang = false;
    // A creation was answered and its recruiting line waits for the announcement that gives the
    // role the new guild's id and name.
    bool isRecruitLinePending = false;
    // Set by the one-key application; the list window clears it.
    static inline bool s_isOnClickAllApply = false;

    // Queries.
    Member GetGangMemberVO(std::int64_t roleId) const;
    std::int32_t GetGangMemberPositionNum(std::int32_t position) const;
    // The role has a guild id, the own guild record exists and is established.
    bool haveGuild() const;
    // Field 2 of SystemParam 29, the members a founding guild needs; 0 without it.
    static std::int32_t getCreateMaxNum();
    // The rights of the player's own position; nullptr without his member record or a rights entry.
    const std::vector<std::int32_t>* SelfRights() const;

    // Requests.
    void QueryGuild(std::int32_t guildId, bool isSelf);
    void QueryGuildList();
    void GuildCreate(const std::string& name, const std::string& declaration);
    // isApply 1 applies to join, 0 responds to a founding guild.
    void GuildApply(std::int32_t guildId, std::int32_t isApply);
    void GuildApplyList(std::int32_t guildId);
    // Nothing is sent without a list.
    void GuildDealwithApplication(std::int32_t guildId, const std::vector<Member>* memberList,
                                  std::int32_t accept);
    // isApply 1 withdraws an application, 0 a response; it is remembered, not sent.
    void GuildGiveUpApplication(std::int32_t guildId, std::int32_t isApply);
    void GuildExit(std::int32_t guildId);
    // Nothing is sent without a list, without the own guild record or while it lists no rights.
    void GuildChangePositionPower(std::int32_t guildId, std::int32_t position,
                                  const std::vector<std::int32_t>* gangPowerList);
    // isSelf: the leader hands his leadership over.
    void GuildChangePosition(std::int32_t guildId, std::int64_t roleId, std::int32_t position, bool isSelf);
    void GuildKickOff(std::int32_t guildId, std::int64_t roleId);
    void GuildJoinPrize(std::int32_t guildId);
    // state 1 asks for leave, 0 ends it.
    void GuildOff(std::int32_t guildId, std::int32_t state);
    void GuildDealwithOffing(std::int32_t guildId, std::int64_t roleId, std::int32_t isAccept);
    void GuildBuilding(std::int32_t guildId, std::int32_t buildingId);
    void GuildApplyAll();
    void GuildEditDeclaration(std::int32_t guildId, const std::string& vv);
    void GuildInviteJoin(std::int32_t guildId, std::int64_t roleId);
    void GuildAcceptJoinInvitation(const std::string& guildName, std::int32_t guildId, std::int64_t code);
    void GuildEditNotice(std::int32_t guildId, const std::string& vv);

    // Answers, called by the guild decoder. A result of 1 is success; any other changes nothing
    // unless said otherwise.
    // Stores one member record: the application list keeps the records of an application-list
    // answer, the own member list those of a guild record or push while the own guild was asked
    // for; other records are dropped. A pushed member is no applicant any more.
    void SetGangMemberData(const GangMemberVO& values, MemberSource source);
    // A new record: the own guild's after an own-guild query, else the other guild's.
    void ResponseGangInfo(const GangVO& values);
    // Overwrites the own guild record in place; nothing without one.
    void SetGangInfoData(const GangVO& values);
    void ResponseGuildMember() {}
    // Finds or appends the list entry; the player's application and response stay.
    void SetGangSimpleData(const GangSimpleVO& values);
    void ResponseGangSimpleInfo();
    void ResponseGuildCreate(std::int32_t result, std::int32_t memberAmount);
    void ResponseGuildApply(std::int32_t result);
    void ResponseGuildApplyList();
    void ResponseGuildDealwithApplication(std::int32_t result);
    void ResponseGuildGiveUpApplication(std::int32_t result);
    void ResponseGuildExit(std::int32_t result);
    void ResponseGuildChangePositionPower(std::int32_t result);
    void ResponseGuildChangePosition(std::int32_t result);
    void ResponseGuildKickOff(std::int32_t result);
    void ResponseGuildJoinPrize(std::int32_t result);
    void ResponseGuildOff(std::int32_t result);
    void ResponseGuildDealwithOffing(std::int32_t result);
    void ResponseGuildBuilding(std::int32_t result);
    void ResponseGuildApplyAll(std::int32_t result);
    // relation 2: applied to that guild; 0: responded to it; others nothing.
    void SetGuildRelatios(std::int32_t id, std::int32_t position);
    // The role takes the announced guild's id and name.
    void ResponseGuildCreateBrocast(std::int32_t guildId, const std::string& guildName);
    void ResponseGuildEditDeclaration(std::int32_t result);
    void ResponseGuildEditNotice(std::int32_t result);
    void ResponseGuildMemberRemoved(const std::vector<std::int64_t>& list);
    void ResponseGuildReceiveJoinInvitation(std::int32_t guildId, const std::string& roleName,
                                            std::int64_t code, const std::string& guildName);
    void ResponseGuildAcceptJoinInvitation(std::int32_t result);
    void SelfQuitGang();
    void IsKickOffGang();
    void GangDiss();
    void ResponseGuildRefuseNotice(const std::string& guildName);
    void personalGuildStateChange();
    // The recruiting line of a creation answer, posted once the role holds the new guild.
    void OnGuildCreateAnswered() { isRecruitLinePending = true; }
    void PostPendingRecruitingLine();

    // The seven-days raid ranking: the tab of the last answer (1 today, 2 yesterday), the player's
    // rank and time in it, and its rows; none before the first answer. The dungeon result screen
    // reads and clears `isShowSevenDaysReward`.
    std::int32_t gangSevenDaysType = 0;
    std::int32_t gangSevenDaysRank = 0;
    std::int32_t gangSevenDaysTime = 0;
    std::optional<std::vector<GangSevenDaysVO>> gangSevenDaysList;
    bool isShowSevenDaysReward = false;
    // type 1 today, 2 yesterday.
    void GuildSevenHeavenViewRank(std::int32_t type);
    // The player's team asks to enter the raid's first stage; nothing without the dungeon model or
    // the raid's row.
    void GuildEnterSevenDaysCopy();
    void ResponseGuildSevenHeavenViewRank(std::int32_t type, std::int32_t rank, std::int32_t time,
                                          std::vector<GangSevenDaysVO> list);
    void ResponseGuildSevenHeavenIsPop() { isShowSevenDaysReward = true; }

    void Reset() override;

    // The guild quiz (GangProxyQuiz.cpp). Each step but the record's own storing and the end does
    // nothing while the role has no guild. A logout's reset leaves the step and the record.
    static constexpr float wait = 5.0f;
    static constexpr float answer = 60.0f;
    static constexpr float reveal = 3.0f;
    using AnswerData = std::shared_ptr<const GuildAnswerVO>;
    std::int32_t currentStep() const { return step; }
    void currentStep(std::int32_t value) { step = value; }
    const AnswerData& guildAnswerData() const { return _guildAnswerData; }
    void updateGuildAnswer(AnswerData data);
    // 24106 with the own guild's id.
    void requestGuildAnswerInfo();
    void guildAnswerPrepare(float sec);
    void guildAnswerStart(std::int32_t id, float sec);
    // players: the best players, joined and escaped.
    void guildAnswerReward(std::int32_t quest, const std::string& players, float sec);
    void guildAnswerResult(std::int32_t results, std::int32_t flag);
    void guildAnswerEnd();

    // The guild activity list's extra awards (GangProxyActivity.cpp), replaced whole by each 17213
    // and left by a logout's reset.
    std::vector<GangActivityVo> gangActivityList;
    const GangActivityVo* getGangActivityVoById(std::int32_t activityid) const;
    // Some guild activity has reached its participations and its extra award is not collected.
    bool getActivityRedPoint() const;
    // 17212.
    void GuildActivityGetReward(std::int32_t activityId);

    // The guild plant field (GangProxyPlant.cpp): plant index to flower, at most one per index;
    // emptied by the reset. The field's points show these records, never copies.
    using Flower = std::shared_ptr<FlowerPlantSVO>;
    std::map<std::int32_t, Flower> m_DictFlower;
    void RequestSeedRandomInfo();
    void RequestRandomSeed();
    void RequestFetchSeed();
    void RequestHarvest(std::int32_t index);
    void RequestSteal(std::int32_t index);
    void RequestWater(std::int32_t index);
    void OnResponseSeedRandomInfo(std::int32_t itemID, std::int32_t num, std::int32_t finish);
    // Merges in message order: a held index is updated in place.
    void OnResponseFlowerInfos(const std::vector<FlowerPlantSVO>& list);
    void OnResponseFlowerRemoveInfo(std::int32_t index);
    void OnResponseFlowerWaterNum(std::int32_t) {}

private:
    std::int32_t step = 0;
    AnswerData _guildAnswerData;

    // The list entry of the id, appended when missing; none for a negative id.
    Entry FindOrAddEntry(std::int32_t id);
    Entry FindEntry(std::int32_t id) const;
    void ApplicationBookkeeping(bool cancel);
    void QuitGang(const std::string& prompt);

    std::uint64_t membersRevision_ = 0;
};
