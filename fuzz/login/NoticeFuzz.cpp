// Random notice-service answers: each reads as a record or none, and every title shown has no
// backslash-"n" pair left and no more bytes than the title.

#include <cstddef>
#include <cstdint>
#include <string>

#include "login/notice/NoticeVo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<NoticeList> answer =
        NoticeList::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!answer) return 0;
    for (const NoticeVo& notice : answer->list) {
        const std::string shown = NoticeTitleText(notice.title);
        if (shown.size() > notice.title.size() || shown.find("\\n") != std::string::npos) __builtin_trap();
    }
    return 0;
}
