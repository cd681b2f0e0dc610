/*
 * Builds the game object of a chat line from one of four templates and fills it from plain fields.
 * BuildLine adds a small head from createLittleHeadIcon, then the name, the body and either the
 * voice horn or the red-envelope click. Taps leave as facade notifications or, for a voice clip,
 * through ChatLineSeams. A missing template throws, while a child missing from a template is
 * mostly just skipped.
 */
#include "session/chat/ChatLineBuilder.h"

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "session/chat/ChatLineSeams.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/widget/CommonWidget.h"
#include "util/kit/KitLite.h"

namespace {

void ShowSprite(host::GameObject& root, const char* path, const host::Sprite& sprite) {
    if (host::GameObject* child = root.FindChild(path)) {
        if (auto* image = child->GetComponent<host::Image>()) image->sprite = sprite;
    }
}

}  // namespace

// Clans 2 and 6 share a picture, as do 3 and 5. Clan 1 and any unlisted number keep the initial
// name, and a sprite that fails to load becomes an empty one.
host::Sprite ChatLineBuilder::getLittleHeadIcon(int32_t clan, int32_t /*gender*/) {
    const char* name = "new_head_xueshan";
    switch (clan) {
        case 2:
        case 6:
            name = "new_head_wudu";
            break;
        case 3:
        case 5:
            name = "new_head_emei";
            break;
        case 4:
            name = "new_head_shaolin";
            break;
        default:
            break;
    }
    return SpriteLoader::LoadSprite("SpriteSheet/main_ui", name).value_or(host::Sprite{});
}

host::GameObject& ChatLineBuilder::createLittleHeadIcon(int32_t level, int32_t clan, int32_t gender,
                                                        bool left) {
    const char* path = left ? kLittleHeadLeft : kLittleHeadRight;
    const auto layout = host::Resources::Instance().LoadTemplate(path);
    if (!layout) throw std::runtime_error(std::string("missing template ") + path);
    // Created without a parent; the caller has to place it.
    host::GameObject& head = layout->Instantiate(nullptr);
    ShowSprite(head, "Head", getLittleHeadIcon(clan, gender));
    if (host::GameObject* text = head.FindChild("TxtLv")) {
        if (auto* label = text->GetComponent<host::Text>())
            label->text = KitLite::GetLevelString(level, false);
    }
    ShowSprite(head, "LvBG",
               KitLite::GetPicByAtlas("main_ui", "PetLvAndHealthPointBG").value_or(host::Sprite{}));
    return head;
}

host::TweenHandle ChatLineBuilder::onVoiceClick(host::GameObject& line) {
    host::GameObject* found = line.FindChild("Root/HornRoot/Horn");
    if (!found) return {};
    // The tween outlives this call and perhaps the line, so the lambdas hold a handle and test it
    // before each use instead of keeping the raw pointer.
    host::Handle<host::GameObject> horn(found);
    const auto scaleTo = [horn](float scale) {
        return host::MakeTween<glm::vec3>(
            [horn] { return horn ? horn->GetTransform().LocalScale() : glm::vec3(1); },
            [horn](const glm::vec3& value) {
                if (horn) horn->GetTransform().SetLocalScale(value);
            },
            glm::vec3(scale), 0.15f);
    };
    auto pulse = std::make_shared<host::Sequence>();
    pulse->AppendInterval(0.15f).Append(scaleTo(1.2f)).Append(scaleTo(1.0f));
    // One round lasts 0.15 + 0.15 + 0.15 = 0.45 s, so five take 2.25 s. The link ties the sequence
    // to the horn's life.
    pulse->SetLoops(5).SetLink([horn] { return static_cast<bool>(horn); });
    return host::TweenManager::Instance().Start(pulse);
}

namespace {

host::Text* TextAt(host::GameObject& root, const char* path) {
    host::GameObject* child = root.FindChild(path);
    return child ? child->GetComponent<host::Text>() : nullptr;
}

void SetShown(host::GameObject& root, const char* path, bool shown) {
    if (host::GameObject* child = root.FindChild(path)) child->SetActive(shown);
}

void SetLocal(host::GameObject& root, const char* path, glm::vec3 position) {
    if (host::GameObject* child = root.FindChild(path)) child->GetTransform().SetLocalPosition(position);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, since it would match at
    // every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A std::any gives its value back only under the exact type, so receivers must ask for what is
// sent here: int64_t for a sender's role id, int32_t for a red-envelope kind.
void Send(const std::string& name, std::any body) { NotifyFacade(name, std::move(body)); }

}  // namespace

void ChatLineBuilder::onVoiceClick(const std::string& voiceKey) {
    ChatLineSeams::Instance().playVoice(voiceKey);
}

// The returned object has no parent yet. married matters only to the ordinary forms and showText
// only to the red ones.
host::GameObject& ChatLineBuilder::BuildLine(const LineFields& line, Form form, bool married, bool showText) {
    const bool right = form == Form::Right || form == Form::RightRed;
    const bool red = form == Form::RightRed || form == Form::LeftRed;
    const char* path = form == Form::Right      ? kRightChat
                       : form == Form::Left     ? kLeftChat
                       : form == Form::RightRed ? kRightRedChat
                                                : kLeftRedChat;
    const auto layout = host::Resources::Instance().LoadTemplate(path);
    if (!layout) throw std::runtime_error(std::string("missing template ") + path);
    host::GameObject& object = layout->Instantiate(nullptr);

    // Wider spacing after ordinary emotion pictures.
    const std::string text = ReplaceAll(line.messageColor2, "x=23 y=23 width=1.3", "x=23 y=23 width=1.4");

    host::GameObject& head = createLittleHeadIcon(line.lv, line.clan, line.gender, !right);
    head.SetParent(object.FindChild("Root/HeadRoot"), false);
    // Only the ordinary right form moves the level badge and its number; RightRed keeps the head
    // template's positions.
    if (form == Form::Right) {
        SetLocal(head, "LvBG", {30, -22, 0});
        SetLocal(head, "TxtLv", {29, -22, 0});
    }
    const int64_t self = ChatLineSeams::Instance().selfRoleId();
    if (line.senderId != self) {
        // Copied out because the handler runs long after the line reference has ended. The
        // player's own head gets no handler.
        const int64_t sender = line.senderId;
        PointerClickListener::Get(head).onClick = [sender](host::GameObject*) {
            Send(NotificationConstant::ROLE_OPERATION_VIEW_SHOW, sender);
        };
    }

    // Right-hand forms ignore the faction altogether.
    if (!right) {
        if (line.faction != 0) {
            if (host::GameObject* badge = object.FindChild("Root/Faction")) {
                if (auto* image = badge->GetComponent<host::Image>()) {
                    image->sprite = CommonWidget::LoadFactionSprite(line.faction);
                }
                badge->SetActive(true);
            }
        } else {
            SetShown(object, "Root/Faction", false);
        }
    }
    if (host::Text* name = TextAt(object, "Root/TxtName")) name->text = line.senderName;

    if (!red) {
        if (host::Text* body = TextAt(object, "Root/ChatBG/Text")) body->SetMarkup(host::Markup::Own(text));
        host::Button* horn = object.GetComponent<host::Button>();
        // An empty id and "0" both mean a text-only line: its button is disabled and the horn
        // hidden.
        if (line.voiceID.empty() || line.voiceID == "0") {
            if (horn) horn->SetEnabled(false);
            SetShown(object, "Root/HornRoot", false);
        } else {
            if (horn) {
                object.SetName(line.voiceID);
                host::Handle<host::GameObject> self(&object);
                const std::string key = line.voiceID;
                // The two overloads split the work: the key plays the clip, the object pulses the
                // horn. The clip is requested even if the line is gone by then, while the pulse
                // needs it alive.
                horn->onClick.AddListener([self, key] {
                    onVoiceClick(key);
                    if (self) onVoiceClick(*self);
                });
            }
            if (host::GameObject* bubble = object.FindChild("Root/ChatBG")) {
                if (auto* layoutGroup = bubble->GetComponent<host::VerticalLayoutGroup>()) {
                    host::LayoutGroup::Insets padding = layoutGroup->Padding();
                    padding.top = 35;
                    layoutGroup->SetPadding(padding);
                }
            }
            if (host::Text* seconds = TextAt(object, "Root/HornRoot/Text")) seconds->text = line.voiceSec;
        }
        // Any gender other than 1 takes the "Root/Wife" badge.
        if (married) SetShown(object, line.gender == 1 ? "Root/Husbend" : "Root/Wife", true);
    } else {
        if (host::Text* body = TextAt(object, "Root/ChatBG/Text"))
            body->SetMarkup(host::Markup::Own(showText ? text : "快来抢红包啦"));
        if (host::GameObject* bubble = object.FindChild("Root/ChatBG")) {
            // Channel 1019 opens the guild kind; every other channel opens the world kind.
            const int32_t kind = line.channelId == 1019 ? GUILD : WORLD;
            PointerClickListener::Get(*bubble).onClick = [kind](host::GameObject*) {
                Send(NotificationConstant::RED_ENVELOPE_UI_OPEN, kind);
            };
        }
    }
    return object;
}
