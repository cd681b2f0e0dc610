#pragma once

#include <cstdint>
#include <memory>

#include "core/net/CommandManager.h"
#include "features/dungeons/school/SchoolChallengeMessage.h"
#include "features/dungeons/school/SchoolChallengeProxy.h"
#include "host/mvc/Facade.h"

// The school challenge's share of a challenge-messages fuzz target: the model on the target's
// facade, its decoders among the target's, and what the school screen asks of the model after each
// message. Its rules: every grade keeps its number and its passes whatever the counts, the passes
// never exceed the opponents, and an answer with times never makes a negative total but by
// overflow of the wire's own values, which the screen only prints.
namespace school_fuzz {

inline void Join(host::Facade& facade) { facade.RegisterProxy(std::make_unique<SchoolChallengeProxy>()); }

inline constexpr CommandManager::Registration kDecoders = &Message::SchoolChallengeMessage::RegisterDecoders;

inline void Ask(const host::Facade& facade) {
    const SchoolChallengeProxy* school = facade.RetrieveProxy<SchoolChallengeProxy>();
    if (!school) return;
    struct Grade {
        const SchoolChallengeVO& vo;
        std::int32_t number;
        std::int32_t passes;
    };
    for (const Grade& grade : {Grade{school->m_schoolFirstChallengeVO, 3, 4},
                               Grade{school->m_schoolTeacherChallengeVO, 2, 3},
                               Grade{school->m_schoolProfessionChallengeVO, 1, 1}}) {
        if (grade.vo.m_currentGradeRoleInfo.empty()) continue;
        if (grade.vo.m_challengeGrade != grade.number || grade.vo.m_passSum != grade.passes) __builtin_trap();
        if (grade.vo.m_currentPass() < 0 ||
            grade.vo.m_currentPass() > static_cast<std::int32_t>(grade.vo.m_currentGradeRoleInfo.size()))
            __builtin_trap();
        grade.vo.m_totalTime();
    }
    if (school->m_schoolProfessionChallengeVO.m_currentGradeRoleInfo.size() > 1) __builtin_trap();
}

}  // namespace school_fuzz
