#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/chat/ChatVO.h"
#include "features/friends/friend/FriendVO.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class LongPressEventTrigger;
class ShowFriendlyView;
namespace host {
class GameObject;
}

// The private chat with one friend inside the friend window: the lines in two columns (the
// player's own on the right), the friendliness, the server clock, the input with its send, emotion,
// voice and trash buttons. It sends nothing itself: the buttons are reported to the window's
// mediator through one action.
class TalkListView : public DeclaredCell<TalkListView> {
public:
    using delegateBool = std::function<bool(std::int64_t roleId)>;

    // Button reports through m_actClickBtn.
    static constexpr std::int32_t kFace = 1;
    static constexpr std::int32_t kSpeek = 2;
    static constexpr std::int32_t kSend = 3;
    static constexpr std::int32_t kTrash = 4;
    static constexpr float kOwnX = 75.0f;
    static constexpr float kOtherX = -75.0f;

    host::Text* m_time = nullptr;
    host::ScrollRect* m_scrollBar = nullptr;
    host::Image* m_mtcvParentNode = nullptr;
    host::Button* m_btnDegree = nullptr;
    host::Text* m_textDegree = nullptr;
    host::InputField* m_inputMsg = nullptr;
    host::Button* m_buttonTrade = nullptr;
    host::Button* m_buttonTrash = nullptr;
    host::Button* m_btnShowKey = nullptr;
    host::Button* m_btnSpeek = nullptr;
    host::Button* m_btnShowSpeek = nullptr;
    host::Button* m_btnSend = nullptr;
    host::Button* m_btnFace = nullptr;
    host::Image* m_noMarryBg = nullptr;
    host::Image* m_marryBg = nullptr;

    static auto Widgets() {
        using V = TalkListView;
        return std::array{
            Widget<&V::m_noMarryBg>("NoMarryBg"),
            Widget<&V::m_marryBg>("MarryBg"),
            Widget<&V::m_time>("Time"),
            Widget<&V::m_scrollBar>("Scroll View"),
            Widget<&V::m_mtcvParentNode>("Scroll View/Viewport/Content"),
            Widget<&V::m_btnDegree>("FriendDegree"),
            Widget<&V::m_textDegree>("FriendDegree/Degree"),
            Widget<&V::m_inputMsg>("ButtonSet/InputField"),
            Widget<&V::m_buttonTrade>("ButtonSet/ButtonTransac"),
            Widget<&V::m_buttonTrash>("ButtonSet/ButtonTrash"),
            Widget<&V::m_btnShowKey>("ButtonSet/ButtonShowKey"),
            Widget<&V::m_btnSpeek>("ButtonSet/ButtonSpeek"),
            Widget<&V::m_btnShowSpeek>("ButtonSet/ButtonShowSpeek"),
            Widget<&V::m_btnSend>("ButtonSet/ButtonSend"),
            Widget<&V::m_btnFace>("ButtonSet/ButtonFace"),
        };
    }
    // A part the layout lacks is built apart from its siblings (the panel's own parts one under
    // another, the buttons side by side), so that each can be reached without art.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path);

    // The longest message the window takes; the input's own limit, when its layout sets one.
    std::int32_t MaxInput = 50;
    std::function<void(std::int32_t type, const FriendRef& fv, const std::string& text)> m_actClickBtn;

    void SetShow(bool isShow);
    bool Shown() const;
    // Opens the conversation with the friend: its lines (none for a friend without stored lines),
    // the friendliness and the spouse look.
    void ResetView(const FriendRef& fv, const std::optional<std::vector<ChatVO>>& cvList);
    void AddNewTalkTemplate(const ChatVO& cv, bool isAdd, bool marry);
    void AddNewTalkTemplateWithMarryCheck(const ChatVO& vo, bool isAdd, const delegateBool& marrycheck);
    std::string M_Input();
    void M_Input(const std::string& text);
    void OnClickBtnShowDegree();
    // The server clock in UTC+8, "yyyy-MM-dd HH:mm:ss".
    static std::string TimeText(std::int64_t serverMilliseconds);

    const FriendRef& M_Fv() const { return m_fv; }
    const std::vector<ChatVO>& Lines() const { return m_cvList; }
    const std::vector<host::Handle<host::GameObject>>& LineObjects() const { return m_mtcvList; }
    LongPressEventTrigger& SpeekTrigger();
    ShowFriendlyView* M_Sfv() const { return m_sfv.Get(); }

protected:
    void OnBound() override;
    void Update() override;

private:
    void OnClickSend();
    void ShowKeyboard(bool keyboard);
    void SetTime();
    void ClearLines();

    FriendRef m_fv;
    std::vector<ChatVO> m_cvList;
    std::vector<host::Handle<host::GameObject>> m_mtcvList;
    host::Handle<ShowFriendlyView> m_sfv;
};
