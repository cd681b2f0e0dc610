/*
 * Turns a chat record into a scene object for the chat window. Build tries BuildKind, which picks
 * the form by chatShowType: channel notices and GM lines become one rich text through SimpleLine,
 * while the other kinds go to ChatLineBuilder, on the right for the player's own lines and on the
 * left for others. If that throws a runtime_error, the line is drawn as plain text instead.
 */
#include "features/chat/window/ChatItemView.h"

#include <stdexcept>
#include <string>

#include "base/log/DebugUtil.h"

#include "core/records/ChatType.h"
#include "features/chat/TextPic.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "session/chat/ChatLineBuilder.h"
#include "util/color/ColorUtil.h"
#include "util/string/StringUtil.h"

namespace {

// Without this template SimpleLine makes a bare object and gives it a Text itself.
constexpr const char* kSimpleText = "UI/Chat/chatSimpleText";
// Used both as the preferred width and as the divisor for the row count, so the two stay in
// agreement.
constexpr float kSimpleWidth = 367;
constexpr float kSimpleRow = 23;

// A notice or GM line: one rich text, as high as its rows of 367 units need.
host::GameObject& SimpleLine(const std::string& markup) {
    host::GameObject* object = nullptr;
    if (const auto layout = host::Resources::Instance().LoadTemplate(kSimpleText))
        object = &layout->Instantiate(nullptr);
    else
        object = &host::GameObject::Create("chatSimpleText");
    host::Template::StripClone(*object);
    if (!object->GetComponent<host::Text>()) host::Template::AddWidget(*object, "Text");
    TextPic& pic = object->GetOrAddComponent<TextPic>();
    pic.SetText(markup);
    host::Text* text = pic.TextComponent();
    // The font size feeds both width measures below, so it is read from the actual text component,
    // with 20 when there is none.
    const float size = text ? text->fontSize : 20.0f;
    // Plain characters are measured on the string without its markup, emotions on the markup
    // itself; the row count needs the sum of both.
    const float w =
        StringUtil::calTextWidth(StringUtil::buildOriginalString(markup), "", static_cast<int>(size), 0);
    const float e = StringUtil::calEmotoinLength(markup, size);
    host::LayoutElement& element = object->GetOrAddComponent<host::LayoutElement>();
    element.preferredWidth = kSimpleWidth;
    // The cast drops the fraction, so 300 units give 23 high, 400 give 46 and 800 give 69. Exactly
    // 367 already counts as two rows. It is an estimate by total width, not by real line breaks.
    element.preferredHeight =
        kSimpleRow + kSimpleRow * static_cast<float>(static_cast<int>((w + e) / kSimpleWidth));
    return *object;
}

}  // namespace

// Copies the record and lifts out the fields the line builders read by name; the voice length
// becomes text on the way.
ChatItemView::Line::Line(const ChatVO& line)
    : vo(line),
      messageColor2(line.messageColor2),
      lv(line.lv),
      clan(line.clan),
      gender(line.gender),
      senderId(line.senderId),
      senderName(line.senderName),
      voiceID(line.voiceID),
      voiceSec(std::to_string(line.voiceSec)),
      faction(line.faction),
      channelId(line.channelId) {}

// Catches runtime_error alone; other exceptions pass to the caller. The fallback uses the bare
// message, without the badge or name BuildKind adds, but still attaches a ChatItemView with its
// data.
host::GameObject& ChatItemView::Build(const ChatVO& vo, bool own) {
    try {
        return BuildKind(vo, own);
    } catch (const std::runtime_error& missing) {
        // A line whose template is missing still reads, as plain text.
        DebugUtil::log(missing.what(), DebugUtil::WARNING);
        host::GameObject& object = SimpleLine(vo.messageColor2);
        object.AddComponent<ChatItemView>().setData(Line(vo));
        return object;
    }
}

host::GameObject& ChatItemView::BuildKind(const ChatVO& vo, bool own) {
    const Line line(vo);
    switch (vo.chatShowType) {
        case ChatType::CHAT_SHOW_TYPE_PRUE_TEXT: {
            // The channel's picture is written as an emotion marker in front of the text, so
            // SimpleLine counts it in the width as well.
            const std::string badge = StringUtil::buildEmotionString(
                "@" + StringUtil::getChatPicByChannel(vo.channelId), 49, 22, 2.8f);
            host::GameObject& object = SimpleLine(badge + vo.messageColor2);
            object.AddComponent<ChatItemView>().setData(line);
            return object;
        }
        case ChatType::CHAT_SHOW_TYPE_GM: {
            const std::string name = ColorUtil::buildColor("[" + vo.senderName + "]", "00ccff");
            // When no coloured form comes back for the channel, the message keeps the colours it
            // has.
            const std::string body =
                ColorUtil::buildMsgInColor(vo.messageColor2, vo.channelId).value_or(vo.messageColor2);
            host::GameObject& object = SimpleLine(name + body);
            object.AddComponent<ChatItemView>().setData(line);
            return object;
        }
        case ChatType::CHAT_SHOW_TYPE_REDENVELOPE:
        case ChatType::CHAT_SHOW_TYPE_REDENVELOPE_KEY: {
            // Both red envelope kinds share the builders; this flag is what tells them apart.
            const bool key = vo.chatShowType == ChatType::CHAT_SHOW_TYPE_REDENVELOPE_KEY;
            return (own ? ChatLineBuilder::createRightRedChat<ChatItemView>(line, key)
                        : ChatLineBuilder::createLeftRedChat<ChatItemView>(line, key))
                .GetGameObject();
        }
        // Kinds without a case of their own are drawn as ordinary chat lines.
        default:
            return (own ? ChatLineBuilder::createRightChat<ChatItemView>(line, false)
                        : ChatLineBuilder::createLeftChat<ChatItemView>(line, false))
                .GetGameObject();
    }
}
