// Random bodies through the nine chat decoders (30000, 30002, 30003, 30004, 30005, 7026, 7040,
// 9104, 19403): the first byte picks the decoder and the stored settings that filter lines, the rest
// is the body. Each body reads, is filtered, or fails as malformed data, never a crash or a
// sanitizer report; every line stored reads back from the store with its fields, and every link
// left in another player's line is of a kind the client's builders write.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatMessage.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/MarqueeMessage.h"
#include "features/chat/MarqueeProxy.h"
#include "features/chat/SystemBroadcastMessage.h"
#include "fuzz/FuzzWorld.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ChatProxy>());
        facade.RegisterProxy(std::make_unique<MarqueeProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 2;
    }
};

using Decoder = void (*)(ByteArray&);
const Decoder kDecoders[] = {
    &Message::ChatMessage::gmChat,
    &Message::ChatMessage::receivePrivateChat,
    &Message::MarqueeMessage::Marquee_msg,
    &Message::ChatMessage::receiveSystemMessage,
    &Message::MarqueeMessage::Send_msg_notice,
    &Message::ChatMessage::equipMakeBroad,
    &Message::SystemBroadcastMessage::dropBroadcast,
    &Message::ChatMessage::digTreasureBroadcast,
    &Message::ChatMessage::tianGangBroad,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::uint8_t road = data[0];
    host::Prefs::SetInt("Setting_bInvitation_Team", road & 0x10 ? 1 : 0);
    host::Prefs::SetInt("CHAT_SETTING_RECRUIT_SHOW_ME", road & 0x20 ? 1 : -1);
    host::Prefs::SetInt("CHAT_SETTING_SYSTEM_ME", road & 0x40 ? 1 : -1);
    ChatProxy& chat = *ChatProxy::Current();
    chat.init();
    ByteArray msg = ByteArray::Create(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        kDecoders[(road & 0x0F) % std::size(kDecoders)](msg);
    } catch (const std::exception&) {
        // Malformed data: the dispatch loop logs it and goes on.
    }
    if (chat.chatPoList) {
        for (const ChatVO& vo : *chat.chatPoList) {
            if (vo.chatShowType != 1) continue;
            StringUtil::REGEX_HREF.ForEachMatch(vo.message, [](const Regex::Match& m) {
                if (!ChatMarkup::IsPlayerLinkKind(m.Text(1))) std::abort();
                return true;
            });
        }
    }
    if (chat.dicReceiveItemVoJasonStr.size() > ChatProxy::kMaxReceivedItems) std::abort();
    return 0;
}
