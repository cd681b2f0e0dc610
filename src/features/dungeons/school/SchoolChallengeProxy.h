#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/dungeons/school/SchoolChallengeVO.h"
#include "host/mvc/Proxy.h"

// The school challenge: the three grades with their opponents, the boxes taken, the opponent last
// challenged (whose name the dungeon's opponent bears) and the leaderboard of the selected grade.
// A new login keeps the grades until the new role's answers come.
class SchoolChallengeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SchoolChallengeProxy";
    // Leaderboards of the chiefs', the teachers' and the grand master's grade.
    static constexpr std::int32_t kChiefRank = 21;
    static constexpr std::int32_t kTeacherRank = 22;
    static constexpr std::int32_t kProfessionRank = 23;

    SchoolChallengeProxy();
    static SchoolChallengeProxy* Current();

    // The answers: every grade's opponents in message order, and the boxes taken.
    void OnChallengeInfo(std::vector<ChallengeRoleInfo> chiefs, std::vector<ChallengeRoleInfo> teachers,
                         ChallengeRoleInfo profession);
    void OnReward(std::string reward);

    void RequestChallengeInfo() const;
    // Box 0, 1 or 2.
    void RequestReward(std::int32_t box) const;

    void Reset() override;

    SchoolChallengeVO m_schoolFirstChallengeVO;
    SchoolChallengeVO m_schoolTeacherChallengeVO;
    SchoolChallengeVO m_schoolProfessionChallengeVO;
    std::string m_currentName;
    std::int32_t m_currentIndex = kChiefRank;
};
