#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "features/chat/ChatVO.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/ExBehaviour.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Button;
class GameObject;
class LayoutElement;
class RectTransform;
class VerticalLayoutGroup;
class ScrollRect;
class Template;
class Text;
}  // namespace host
class LongPressEventTrigger;
class TextHref;
class TextPic;

// The HUD's chat bar: the newest lines of every channel with their links, the expanding window,
// the voice buttons and the strip of situational buttons, on the HUD's child "CenterBottom".
//
// The children are looked up once, the first time the view is used after its template is built
// (the component is made before the children of its node).
class MainUIChatBarView : public ExBehaviour {
public:
    static constexpr const char* kTxtChatPath = "UI/MainUI/TxtChatPrefab";
    static constexpr const char* kVoicePath = "UI/Chat/HornPrefab";
    static constexpr std::size_t kMaxLines = 30;
    static constexpr float lastChatChildMaxPosY = -253.3f;
    static constexpr float hideDis = 200;

    using OnChatTextClickEvent = host::WidgetEvent<>;
    enum class btnEnum { Social = 0, Photo = 1, AutoAttack = 2, Guild = 3, TeamHelp = 4 };

    std::shared_ptr<const host::Template> txtChatTemplate;
    std::shared_ptr<const host::Template> voiceTemplate;
    host::Handle<host::RectTransform> chatBG;
    host::Handle<host::GameObject> centerBottom;
    host::Handle<host::RectTransform> chatMask;
    host::Handle<host::Button> btnChatExpand;
    host::Handle<host::Button> btnChatOpen;
    host::Handle<LongPressEventTrigger> speaker1;
    host::Handle<LongPressEventTrigger> speaker2;
    host::Handle<LongPressEventTrigger> speaker3;
    host::Handle<host::Button> btnSocial;
    host::Handle<host::Button> btnAutoAttack;
    host::Handle<host::Button> btnGuild;
    host::Handle<host::GameObject> viewportBG;
    OnChatTextClickEvent onChatTextClickEvent;
    host::Handle<host::Button> btnAnswerQuestion;
    bool isSpeakerExpanded = false;
    glm::vec2 vecChatExpand{0, 0};
    float viewportBGMinHeight = 0;
    glm::vec2 expandValue{0, 47};
    float chatMaskHeightMin = 0;
    host::Handle<host::ScrollRect> scrrChat;
    bool isStopAddChat = false;
    std::deque<ChatVO> chatPool;
    host::Handle<host::Button> btnTakePhoto;
    host::Handle<host::Button> btnTeamHelp;
    host::Handle<host::Button> btnUnReadText;
    host::Handle<host::Button> btnRevive;
    host::Handle<host::Button> btnBot;
    host::Handle<host::Button> btnBulletScreen;
    host::Handle<host::Button> btnDemonstration;
    host::Handle<host::GameObject> gb_arenaEvent;
    host::Handle<host::Text> txtArenaEvent;
    host::Handle<host::Button> btnCashCarrier;
    host::Handle<host::Button> btnRedEnvelopeTip;
    // The activity and team notify buttons (filled by the activity feature).
    host::Handle<host::GameObject> activityGroupView;
    host::Handle<host::Button> btnMail;
    glm::vec3 localPos{0, 0, 0};
    host::TweenHandle shakeScale;
    host::TweenHandle shakePos;
    glm::vec3 guildBtnPos{0, 0, 0};
    host::WidgetEvent<bool> onStateChangeHandler;

    // Looks the children up and loads the templates, once; every operation does it first.
    void Bind();
    bool IsBound() const { return bound_.Done(); }

    // Lines.
    void addChat(const ChatVO& vo);
    void showChat(const ChatVO& po);
    std::string buildChatInMainUI(const ChatVO& po) const;
    void keepChatInRange();
    float calContentHeight(bool isActive) const;
    void setChatBGHeight(bool isActive);
    void setChatBGHeightDelay();
    void setChatBGWhileInActive();
    void resetChatMask();
    void showChatExpand();
    void hideSpeakerExpand() { isSpeakerExpanded = false; }
    void onScrrDragCallBack(glm::vec2 position);
    void showLeftChat();
    void setdHornState(bool show, host::GameObject* speaker);
    void hideUnSeenItem(host::GameObject& parent);
    // The scroll view's content, which holds the line objects; none before Bind finds it.
    host::GameObject* Content();

    // The situational buttons.
    void UpdateAutoTeamHelpState();
    void showAutoAttack(bool value);
    void showAnswerQuestion(std::int32_t leftSec);
    void showRevive(bool value);
    void showBot(bool bot, bool bullet);
    void showBotLeftTime(bool bot, std::int32_t left, std::int32_t total);
    void showBtnsInPos(btnEnum index, bool value);
    void setDemonstrationBtn(bool value);
    void showCashCarrier(bool value);
    void showRedEnvelopeBtn(std::int32_t num);
    void showRedPacketAnim(bool start);
    void showBtnMail(bool value);
    void showBtnMailRedpoint(bool value);
    // The arena-event banner with its text for 6 s of game time.
    void showArenaEvent(const std::string& text);

protected:
    void Start() override { Bind(); }

private:
    std::array<host::Handle<host::Button>, 5> RowButtons() const;
    // The height a line will take by the glyph estimate: 23 a row of 405 units.
    static float EstimatedHeight(const std::string& output, float fontSize);

    // A busy channel adds lines faster than frames go by, so the lines are stacked as they come
    // and go, the way the content's vertical layout and its fitter place them: a new line goes
    // below the last, the others move up by the oldest line's height when it leaves, and the
    // content takes the stack's height. A line added then costs its own placement, not a layout
    // and a fit of every line kept. The stack is laid out whole (Restack) the first time, when
    // its lines changed in another way, and whenever the bar is measured from outside.
    // A line's object and the widgets the bar sets on it.
    struct LineParts {
        host::GameObject* object = nullptr;
        host::RectTransform* rect = nullptr;
        host::Text* label = nullptr;
        TextPic* pic = nullptr;
        TextHref* href = nullptr;
        host::LayoutElement* element = nullptr;
    };
    void StackLine(const LineParts& parts);
    // A full bar shows a new line in the object of the line that drops out, moved to the bottom,
    // instead of making one from the template and destroying the other at the end of the frame:
    // making and destroying a line's objects was most of what a line cost. The line keeps the
    // pictures it made (the text hides those it does not use), and the fields the bar sets on a
    // line go back to what a line made from the template has, as noted on the first one made.
    bool ReuseOldestLine(LineParts& parts);
    void NoteFreshLine(const LineParts& parts);
    bool freshLineNoted_ = false;
    int freshAlignment_ = 0;
    std::int32_t freshSource_ = 1;
    glm::vec2 freshSize_{0, 0};
    void UnstackOldest(float block);
    void SizeStack(float stack, float lift);
    void Restack();

    bool stackKnown_ = false;
    std::size_t stackedLines_ = 0;
    float stack_ = 0;  // the lines' heights and the gaps between them
    bool stackingLine_ = false;
    bool addingChat_ = false;
    // The stacked lines in order with the two widgets the culling reads, so that a line added does
    // not look them up again on every line kept.
    struct StackedLine {
        const host::GameObject* object = nullptr;
        host::Handle<host::RectTransform> rect;
        host::Handle<host::Text> label;
        // And the parts a line shown in its object sets.
        host::Handle<TextPic> pic;
        host::Handle<TextHref> href;
        host::Handle<host::LayoutElement> element;
    };
    // The content's rectangle and layout, looked up again once destroyed.
    host::RectTransform* ContentRect();
    host::VerticalLayoutGroup* ContentLayout();
    host::Handle<host::RectTransform> contentRect_;
    host::Handle<host::VerticalLayoutGroup> contentLayout_;
    std::deque<StackedLine> stacked_;
    bool StackedAsChildren(const host::GameObject& parent) const;

    OnceGuard bound_;
    host::Handle<host::RectTransform> viewport_;
    host::Handle<host::GameObject> content_;
};
