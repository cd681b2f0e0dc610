#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The stages of the imperial examination, each with its own record.
namespace EXAM_CONSTANT {
inline constexpr std::int32_t EXAM_FIRST = 0;
inline constexpr std::int32_t EXAM_RETRIAL = 1;
inline constexpr std::int32_t EXAM_FINAL = 2;
}  // namespace EXAM_CONSTANT

// One stage of the examination as the server last told it, with the experience and gold of the
// last question's rewards worked out on the client.
struct ExaminationVo {
    std::int32_t length = 0;
    std::int32_t rightNum = 0;
    std::int32_t score = 0;
    std::int32_t nowIndex = 1;
    std::string rewards;
    std::int32_t exp = 0;
    std::int32_t gold = 0;
    std::int32_t rate = 0;
    std::int32_t npcId = 0;
    std::int32_t type = 0;
    std::string question;
    std::vector<std::string> answers;
    // The number (1 to 4) of the right answer to the previous question; -1 when a stage starts.
    std::int32_t lastAnswer = 1;
    bool isEnd = false;
    std::int32_t rank = -1;
    std::int64_t stageTime = 0;
    std::int32_t serverTime = 0;
    // The experience of the question just left.
    std::int32_t lastExp = 0;
};
