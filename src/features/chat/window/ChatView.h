#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include <glm/glm.hpp>

#include "features/chat/ChatVO.h"
#include "host/scene/Object.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace host
class LongPressEventTrigger;

// The chat window on the left edge: seven tabs of stored lines, the text input or the
// press-to-talk button, and the way to the extension panel, the horn window, the channel settings
// and the red envelopes. Lines are drawn from the chat model; older ones are paged in when the
// reader pulls the list past its top, and live lines wait behind the unread marker while the
// reader is scrolled up.
class ChatView : public DeclaredView<ChatView> {
public:
    static constexpr const char* kAssetName = "ChatTemplate";
    static constexpr std::size_t kPage = 20;
    static constexpr std::size_t kOlderPage = 21;
    static constexpr std::size_t kMaxLines = 100;
    static constexpr std::size_t kInputLimit = 30;
    static constexpr float kVisibleHeight = 640;

    host::Button* btnClose = nullptr;
    host::Button* btnSend = nullptr;
    host::Button* btnSetting = nullptr;
    host::Button* btnEmotion = nullptr;
    host::Button* btnHorn = nullptr;
    host::Button* btnKeyboard = nullptr;
    host::Button* btnSpeaker = nullptr;
    host::Button* btnPress = nullptr;
    host::Button* btnJoinGuild = nullptr;
    host::Button* btnRedEnvelope = nullptr;
    host::Button* btnAutoPlayAudio = nullptr;
    host::Image* autoPlayCheckmark = nullptr;
    host::Toggle* toggleWorld = nullptr;
    host::Toggle* toggleTeam = nullptr;
    host::Toggle* toggleRaid = nullptr;
    host::Toggle* toggleGuild = nullptr;
    host::Toggle* toggleCamp = nullptr;
    host::Toggle* toggleCurrent = nullptr;
    host::Toggle* toggleSystem = nullptr;
    host::InputField* inputField = nullptr;
    host::Text* placeholder = nullptr;
    host::Text* txtTips = nullptr;
    host::Image* unreadMarker = nullptr;
    host::Text* unreadText = nullptr;
    host::CanvasGroup* guildAnswer = nullptr;
    host::Image* bgLeft = nullptr;
    host::Image* bgCenter = nullptr;
    host::ScrollRect* scrollView = nullptr;

    static auto Widgets() {
        using V = ChatView;
        return std::array{
            Widget<&V::btnClose>("BtnClose"),
            Widget<&V::btnSend>("BtnSend"),
            Widget<&V::btnSetting>("BtnSetting"),
            Widget<&V::btnEmotion>("BtnEmotion"),
            Widget<&V::btnHorn>("BtnHorn"),
            Widget<&V::btnKeyboard>("BtnKeyboard"),
            Widget<&V::btnSpeaker>("BtnSpeaker"),
            Widget<&V::btnPress>("BtnPress"),
            Widget<&V::btnJoinGuild>("BtnJoinGuild"),
            Widget<&V::btnRedEnvelope>("BtnRedEnvelope"),
            Widget<&V::btnAutoPlayAudio>("Content/BtnAutoPlayAudio"),
            Widget<&V::autoPlayCheckmark>("Content/BtnAutoPlayAudio/Background/Checkmark"),
            Widget<&V::toggleWorld>("Tabs/ToggleWorld"),
            Widget<&V::toggleTeam>("Tabs/ToggleTeam"),
            Widget<&V::toggleRaid>("Tabs/ToggleRaid"),
            Widget<&V::toggleGuild>("Tabs/ToggleGuild"),
            Widget<&V::toggleCamp>("Tabs/ToggleCamp"),
            Widget<&V::toggleCurrent>("Tabs/ToggleCurrent"),
            Widget<&V::toggleSystem>("Tabs/ToggleSystem"),
            Widget<&V::inputField>("InputField"),
            Widget<&V::placeholder>("InputField/Placeholder"),
            Widget<&V::txtTips>("TxtTips"),
            Widget<&V::unreadMarker>("BG"),
            Widget<&V::unreadText>("BG/Text"),
            Widget<&V::guildAnswer>("Content/GuildAnswer"),
            Widget<&V::bgLeft>("ChatBG/Left"),
            Widget<&V::bgCenter>("ChatBG/Center"),
            Widget<&V::scrollView>("Content/ContentBG/Scroll View"),
        };
    }

    // Lines that arrived while the reader was scrolled up, and older lines of the tab not yet
    // drawn (newest first).
    std::deque<ChatVO> chatPool;
    std::deque<ChatVO> waitShowChatPool;
    bool isStopAddChat = false;
    bool isInKeyBoard = true;
    bool originalPos = true;
    float initX = 0;

    // Looks the widgets up and builds the list's content, once.
    void Init();
    std::array<host::Toggle*, 7> toggleList() const;
    LongPressEventTrigger* pressTrigger() const { return press_.Get(); }
    host::GameObject* Content() const;
    std::size_t LineCount() const;

    // Lines.
    void ClearLines();
    // The line path: a stored line drawn at the bottom or the top, or held back.
    void AddChat(const ChatVO& vo, bool atBottom, std::int64_t selfId);
    // Draws one line as it is, at the bottom or the top.
    void DrawLine(const ChatVO& vo, bool atBottom, std::int64_t selfId);
    void KeepInRange();
    void ScrollToBottom();
    void OnScroll(glm::vec2 position);
    void VisibilityPass();
    void ShowUnread();

    // Places.
    void ResetPosition();
    void MoveUp();

    std::int64_t selfId = 0;

    // Fades in while sliding 40 units from the left, in place of the screens' own show.
    void PlayUIShowAni() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Animate(double dt);

    double showAni_ = -1;
    double tabsAni_ = -1;
    bool initialised_ = false;
    host::Handle<LongPressEventTrigger> press_;
    host::Handle<host::RectTransform> content_;
    double scrollDue_ = -1;
};
