#include "features/chat/RegisterChatClasses.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "base/log/DebugUtil.h"
#include "core/facade/ClassCatalog.h"
#include "features/chat/ChatMessage.h"
#include "features/chat/ChatMsgProxy.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatSeams.h"
#include "features/chat/MarqueeMessage.h"
#include "features/chat/MarqueeProxy.h"
#include "features/chat/MaskWord.h"
#include "features/chat/SystemBroadcastMessage.h"
#include "features/chat/TextHref.h"
#include "features/chat/TextPic.h"
#include "features/chat/broadcast/SystemBroadcastViewMediator.h"
#include "features/chat/bullet/BulletWordsMediator.h"
#include "features/chat/bullet/BulletWordsProxy.h"
#include "features/chat/envelope/RedEnvelopeBroadcastMediator.h"
#include "features/chat/envelope/RedEnvelopeDetailMediator.h"
#include "features/chat/envelope/RedEnvelopeEndMediator.h"
#include "features/chat/envelope/RedEnvelopeMediator.h"
#include "features/chat/envelope/RedEnvelopeMessage.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeSendMediator.h"
#include "features/chat/envelope/RedEnvelopeTakeMediator.h"
#include "features/chat/horn/ChatHornMediator.h"
#include "features/chat/horn/HornMediator.h"
#include "features/chat/voice/ChatVoiceMediator.h"
#include "features/chat/voice/ChatVoiceView.h"
#include "features/chat/voice/VoiceMgr.h"
#include "features/chat/window/ChatBubbleFit.h"
#include "features/chat/window/ChatExtendedMediator.h"
#include "features/chat/window/ChatMediator.h"
#include "features/chat/window/ChatOnScreenMediator.h"
#include "features/chat/window/ChatSettingViewUIMediator.h"
#include "features/chat/window/DynamicEmotionAnimView.h"
#include "features/circle/personal/PersonalInfoSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "session/chat/ChatLineSeams.h"
#include "settings/elf/ElfSeams.h"
#include "settings/personal/PersonageSeams.h"
#include "world/NpcSeams.h"

void RegisterChatClasses(ClassCatalog& catalog) {
    catalog.AddProxy<ChatProxy>();
    catalog.AddProxy<ChatMsgProxy>();
    catalog.AddProxy<MarqueeProxy>();
    catalog.AddProxy<RedEnvelopeProxy>();
    catalog.AddProxy<BulletWordsProxy>();
    ChatProxy::InstallForRole();
    catalog.AddMediator<ChatVoiceMediator>();
    // The chat window, its picker panel, the channel settings and the floating team lines.
    catalog.AddMediator<ChatMediator>();
    catalog.AddMediator<ChatExtendedMediator>();
    catalog.AddMediator<ChatSettingViewUIMediator>();
    catalog.AddMediator<ChatOnScreenMediator>();
    // The banners over every screen.
    catalog.AddMediator<SystemBroadcastViewMediator>();
    catalog.AddMediator<HornMediator>();
    catalog.AddMediator<ChatHornMediator>();
    catalog.AddMediator<RedEnvelopeBroadcastMediator>();
    catalog.AddMediator<RedEnvelopeEndMediator>();
    catalog.AddMediator<RedEnvelopeSendMediator>();
    // The list, take and detail screens.
    catalog.AddMediator<RedEnvelopeMediator>();
    catalog.AddMediator<RedEnvelopeTakeMediator>();
    catalog.AddMediator<RedEnvelopeDetailMediator>();
    catalog.AddMediator<BulletWordsMediator>();
    catalog.AddDecoders(&Message::ChatMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::MarqueeMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::SystemBroadcastMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::RedEnvelopeMessage::RegisterDecoders);
    RegisterChatLineComponents();
    RegisterVoice();
    // The speech lines of the world's characters convert their emotion codes as chat does.
    NpcSeams::Instance().sendStr = [](const std::string& line) {
        ChatProxy* chat = ChatProxy::Current();
        return chat ? chat->SendStr(line) : line;
    };
    // The assistant's answers show their links as chat lines do.
    ElfSeams::Instance().showLinkText = [](host::GameObject& object, const std::string& markup) {
        object.GetOrAddComponent<TextHref>();
        object.GetOrAddComponent<TextPic>().SetText(markup);
    };
    // A new name of the personal settings is refused when it holds a masked word.
    PersonageSeams::Instance().hasMaskWord = [](const std::string& text) {
        return MaskWord::Instance().BlMaskWords(text);
    };
    // So is a line of thanks of the personal page.
    PersonalInfoSeams::Instance().BlMaskWords = [](const std::string& text) {
        return MaskWord::Instance().BlMaskWords(text);
    };
}

void RegisterVoice() {
    ChatVoiceView::Register();
    // A voice line's tap and auto-play fetch the clip and play it.
    const auto fetch = [](const std::string& key) { VoiceMgr::getInstance().httpGetVoice(key); };
    ChatLineSeams::Instance().playVoice = fetch;
    // Until a chat screen puts its own sender in the slot, an answered upload goes out as the
    // voice line of the channel it was recorded for (the HUD's talk buttons record with no
    // screen open).
    VoiceMgr::getInstance().onChatVoiceFromServer = [](const std::string& text, const ChatVoiceVo& vo) {
        if (ChatProxy* chat = ChatProxy::Current())
            chat->sendVoice(text, vo.channel, vo.key, vo.sec, vo.receiver);
    };
}

void RegisterChatLineComponents() {
    host::Template::RegisterComponent("TextPic", [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<TextPic>();
    });
    host::Template::RegisterComponent("TextHref",
                                      [](host::GameObject& object, const nlohmann::json& properties) {
                                          TextHref& href = object.GetOrAddComponent<TextHref>();
                                          if (auto source = properties.find("source");
                                              source != properties.end() && source->is_number_integer())
                                              href.source = source->get<std::int32_t>();
                                      });
    host::Template::RegisterComponent("ChatBubbleFit", [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<ChatBubbleFit>();
    });
    host::Template::RegisterComponent("DynamicEmotionAnimView",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.GetOrAddComponent<DynamicEmotionAnimView>();
                                      });
}
