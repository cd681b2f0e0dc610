#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One announcement of the notice service.
struct NoticeVo {
    std::string title;    // "\n" written as backslash and "n" stands for a line break
    std::string content;  // shown unchanged
    std::int32_t sequence = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};

// The notice service's whole answer: {"list": [...], "isEject": 1}.
struct NoticeList {
    std::vector<NoticeVo> list;
    std::int32_t isEject = 0;

    // The answer, or none for text that is not a JSON object. A missing key keeps its default,
    // and so does a value of the wrong type; a list entry that is not an object is skipped.
    static std::optional<NoticeList> Parse(std::string_view text);
};

// The title as shown: every backslash-"n" pair becomes a line break.
std::string NoticeTitleText(std::string_view title);
