#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/IDataModel.h"
#include "features/quests/quiz/ExaminationVo.h"
#include "host/mvc/Proxy.h"

// The examination's state: one record per stage, the right answer to the previous question and
// the examiner the player is sent to. Emptied at logout.
class ImperialExaminationProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ImperialExaminationProxy";
    static constexpr std::int32_t LEVELEXP = 100014;
    static constexpr std::int32_t EXPERIENCE = 100001;
    static constexpr std::int32_t GOLD = 100003;

    ExaminationVo data;
    ExaminationVo retrialData;
    ExaminationVo finalData;
    std::int32_t rightAnswer = 1;
    std::int32_t NPC_MOVE_NPC_INDEX = 0;
    std::int32_t NPC_TYPE = 0;
    // The stage of the open window and the answer last sent.
    std::int32_t SEND_TYPE = EXAM_CONSTANT::EXAM_FIRST;
    std::int32_t Answer = 1;

    static constexpr std::int32_t kRetrialActivity = 5121;
    static constexpr const char* kFinishedTip = "该活动已完成";

    ImperialExaminationProxy();
    static ImperialExaminationProxy* Current();

    // The record of a stage (0, 1 or 2); nullptr for any other number.
    ExaminationVo* StageRecord(std::int32_t type);
    // Sets the record's exp and gold from its rewards.
    static void ParseReward(ExaminationVo& record);

    // The experience of a rewards text ("id|amount,id|amount"): the level and experience amounts
    // scaled by the player's level (`lvExpParam` per hundred, fraction dropped). Entries that are
    // not two whole numbers count nothing.
    static std::int32_t RewardExp(std::string_view rewards);
    // The sum of the amounts of one item id in a rewards text, held to the int range.
    static std::int64_t RewardSum(std::string_view rewards, std::int32_t itemId);

    // 10001: an answer (1 to 4) to the stage's question, or -1 for the stage's state.
    void answerQuestion(std::int32_t answer, std::int32_t type);
    // 10002: the question kind (1 to 5) the retrial asks.
    void chooseQuestionType(std::int32_t type);
    // 10003.
    void startFinal();
    // 10004: the stage's reward so far.
    void requestLastReward(std::int32_t type);

    // Whether the retrial may be answered at this NPC; tips why not.
    bool checkRetrialIsCurrentNPC(std::int32_t npcId) const;
    // Whether the retrial's question kind may still be chosen; tips why not.
    bool checkActivityRetrialAccepted() const;
    // Whether the final is over for the player, with the tip.
    bool checkActivityFinalFinished() const;

    void Reset() override;
};
