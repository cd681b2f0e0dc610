// A chat-bar line from outside text: the first byte picks the channel and the show type, the rest is
// the sender's name and the message, split at the first zero byte. Whatever they hold, the line
// carries at most the one link to its sender, and the link hit test answers only that link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "features/chat/ChatVO.h"
#include "host/log/Log.h"
#include "host/widgets/RichText.h"
#include "hud/chat/ChatBarText.h"

namespace {

constexpr std::int32_t kChannels[] = {1011, 1012, 1013, 1015, 1016,  1017, 1018, 1019,
                                      1020, 1021, 1022, 1023, 10000, 0,    -1,   99999};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = rest.find('\0');
    ChatVO vo;
    vo.channelId = kChannels[data[0] % std::size(kChannels)];
    vo.chatShowType = (data[0] & 0x80) ? 2 : 1;
    vo.senderId = static_cast<std::int64_t>(size) * 7919;
    vo.senderName = std::string(rest.substr(0, split));
    vo.messageColor1 = split == std::string_view::npos ? std::string() : std::string(rest.substr(split + 1));
    try {
        const std::string line = ChatBarText::Build(vo);
        const host::RichText text(line, 20, 405);
        const std::string own = "4." + std::to_string(vo.senderId) + ".0.0.0";
        if (text.Links().size() > 1) std::abort();
        if (text.Links().size() == 1 && text.Links()[0].target != own) std::abort();
        for (float y = 1; y < text.PreferredHeight(); y += 12) {
            for (float x = 1; x < 405; x += 9) {
                const auto hit = text.LinkAt({x, y});
                if (hit && *hit != own) std::abort();
            }
        }
    } catch (...) {
        std::abort();
    }
    host::Log::ResetForTests();
    return 0;
}
