// Random typed texts and link names through the chat markup: the first byte picks the road
// (0 the outgoing conversion of a typed line, 1 a tap on a link name, 2 another player's line
// sanitised, 3 the line string), the rest is the text. Nothing crashes or reports; a sanitised
// line keeps only the client's own link kinds and safe picture names, the escaped typed text opens
// no tag, and the line string carries its text fields back as they were.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "features/chat/ChatLineString.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/TextHref.h"
#include "fuzz/FuzzWorld.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ChatProxy>());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    ChatProxy& chat = *ChatProxy::Current();
    switch (data[0] % 4) {
        case 0: {
            chat.addShowItemString("[剑]", ChatProxy::buildShowItemString(1));
            const std::string escaped = ChatMarkup::EscapeTyped(text);
            if (escaped.find('&') != std::string::npos) std::abort();
            const host::RichText shown(escaped, 20, 400);
            if (!shown.Links().empty()) std::abort();
            (void)chat.SendStr2(escaped);
            break;
        }
        case 1: {
            host::GameObject& line = host::GameObject::Create("Line");
            line.AddComponent<TextHref>().OnHrefClick(text);
            break;
        }
        case 2: {
            const std::string kept = ChatMarkup::SanitizePlayerLine(text);
            StringUtil::REGEX_HREF.ForEachMatch(kept, [](const Regex::Match& m) {
                if (!ChatMarkup::IsPlayerLinkKind(m.Text(1))) std::abort();
                return true;
            });
            StringUtil::REGEX_EMOTION.ForEachMatch(kept, [](const Regex::Match& m) {
                if (!ChatMarkup::IsSafeQuadName(m.Text(1))) std::abort();
                return true;
            });
            const host::RichText shown(kept, 20, 400);
            for (const auto& link : shown.Links())
                if (!ChatMarkup::IsPlayerLinkKind(link.target)) std::abort();
            break;
        }
        default: {
            if (ChatLineString::Unescape(ChatLineString::Escape(text)) != text) std::abort();
            ChatLineString::Fields fields;
            fields.channel = 1011;
            fields.body = text;
            fields.senderName = text;
            fields.voiceKey = text;
            const std::string built = ChatLineString::Build(fields);
            const auto lines = ChatLineString::Lines(built);
            if (lines.size() != 1) std::abort();
            const std::optional<ChatVO> vo = ChatVO::FromLine(lines[0]);
            if (!vo || vo->senderName != text || vo->voiceID != text) std::abort();
            chat.AddChatMsg(text);
            break;
        }
    }
    return 0;
}
