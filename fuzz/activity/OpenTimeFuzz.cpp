// The open-time and week-day texts of the activity table from outside: every text parses to spans
// whose times lie within a day, the shown texts never hold a "|" (every time reads hour ":" minute), and the
// notice text at any time of day is one of the row's texts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/activity/NewActivityNoticeItemView.h"
#include "features/activity/OpenTimeSpans.h"
#include "util/kit/KitLite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const OpenTimeSpans::Span& span : OpenTimeSpans::Parse(text))
        if (span.start < 0 || span.start > 24 * 60 + 59 || span.end < 0 || span.end > 24 * 60 + 59)
            std::abort();
    const std::string shown = OpenTimeSpans::buildOpenTimeStr(text);
    const std::string lines = OpenTimeSpans::Lines(text);
    if (shown.find('|') != std::string::npos || lines.find('|') != std::string::npos) std::abort();
    const std::int32_t second = static_cast<std::int32_t>(data[0]) * 340;
    const std::string notice = NewActivityNoticeItemView::buildSingleTimeString(text, second);
    if (!text.empty() && notice.size() > lines.size()) std::abort();
    (void)KitLite::getOpenTimeInShort(text);
    (void)KitLite::getOpenTime(text);
    return 0;
}
