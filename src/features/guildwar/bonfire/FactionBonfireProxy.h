#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/quests/records/QuestionBankPo.h"
#include "host/mvc/Proxy.h"

// The guild bonfire party as the server runs it: the fire's seconds, the members at it and their
// experience bonus, the phase (five questions, the dice, the result, the box), the player's right
// answers and own dice, and the ranking of the best throws. The server drives every phase; the
// model keeps what it last said and tells the screens.
class FactionBonfireProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "FactionBonfireProxy";
    // The bonfire activity, whose open level the entry asks for.
    static constexpr std::int32_t FactionBonfireID = 5130;

    // The phases, as plain numbers the server sends.
    struct BonFireState {
        enum : std::int32_t {
            Start = 0,
            Question1 = 1,
            Question2 = 2,
            Question3 = 3,
            Question4 = 4,
            Question5 = 5,
            Dice = 6,
            DiceResult = 7,
            SendAward = 8,
            Box = 9,
            Over = 10,
        };
    };

    // One row of a dice phase's ranking.
    struct DiceResult {
        std::string name;
        std::int32_t dice1 = 0;
        std::int32_t dice2 = 0;
        std::int32_t dice3 = 0;
    };

    FactionBonfireProxy();

    static FactionBonfireProxy* Current();

    // Without a guild, or below the bonfire's open level, a tip; else the entry request (22106).
    void SendToOpenBonFire();
    void SendToDice();   // 22101
    void SendToDrink();  // 22103
    // 22105: the current question (the phase, 1 to 5) and whether the answer was right.
    void SendTheRightAnswerToServer(bool right);

    // The bonfire activity's open level; 0 without its row.
    static std::int32_t GetLevelLimit();
    // The quiz row at a 1-based position of the table as loaded; none outside it.
    static std::optional<QuestionBankPo> GetCurQuestionData(std::int32_t questionId);

    void ReceiveBonFireData(std::int32_t bonfireTime, std::int32_t peopleNum, std::int32_t exp,
                            std::int32_t questionCount);
    void ReceiveBonFireState(std::int32_t state, std::int32_t leftTime, std::int32_t rightNum,
                             std::int32_t curQuestionId);
    void ReceiveDiceResult(std::int32_t dice1, std::int32_t dice2, std::int32_t dice3);
    void ReceiveAllDiceResult(DiceResult row);
    // The result notification once both the own throw and the ranking of the phase are in.
    void CheckAllReady();
    // A dice phase starts afresh: no throw, no ranking.
    void StartDicePhase();

    void Reset() override;

    std::int32_t m_state = -1;
    std::int32_t m_remainderTime = -1;
    std::int32_t m_peopleNums = 50;
    std::int32_t m_expCount = 150;
    std::int32_t m_rightNum = -1;
    std::int32_t m_curQuestId = -1;
    std::int32_t m_bonfireTime = -1;
    std::int32_t m_curQuestionCount = -1;
    std::int32_t MaxQuestionNum = 5;
    std::optional<QuestionBankPo> m_curQbp;
    std::int32_t m_diceRusult1 = -1;
    std::int32_t m_diceRusult2 = -1;
    std::int32_t m_diceRusult3 = -1;
    bool m_meIsReady = false;
    bool m_otherIsReady = false;
    std::optional<std::vector<DiceResult>> m_drList;
};
