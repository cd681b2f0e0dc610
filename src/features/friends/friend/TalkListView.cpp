/*
 * Runs the chat panel for one friend: the lines, the input row, the voice button and the
 * friendliness overlay. ResetView takes the friend and the stored lines and draws them through
 * AddNewTalkTemplate, which is also the way a single new line is added. Button presses go out
 * through m_actClickBtn with a type, and a send also carries the friend and the text. m_mtcvList
 * holds the drawn objects and m_cvList the line data.
 */
#include "features/friends/friend/TalkListView.h"

#include <cstdio>
#include <stdexcept>

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "features/chat/window/ChatItemView.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/friend/ShowFriendlyView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "session/chat/ChatLineBuilder.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/tips/PopTips.h"
#include "ui/view/ObjectPath.h"

namespace {

// Waits a tenth of a second before scrolling, which gives a line just added time to be laid out.
// The handle is tested after the wait, because the panel may have been destroyed meanwhile.
host::Task ScrollToNewest(host::Handle<host::ScrollRect> scroll) {
    co_await host::WaitForSeconds{0.1f};
    if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

std::string OwnName() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().name() : std::string();
}

// A line the chat's templates cannot build still shows its text.
host::GameObject& BuildLine(const ChatVO& cv, bool own, bool marry) {
    const ChatItemView::Line line(cv);
    try {
        return (own ? ChatLineBuilder::createRightChat<ChatItemView>(line, marry)
                    : ChatLineBuilder::createLeftChat<ChatItemView>(line, marry))
            .GetGameObject();
    } catch (const std::runtime_error&) {
        host::GameObject& object = host::GameObject::Create(own ? "RightChat" : "LeftChat");
        object.AddComponent<host::RectTransform>();
        host::GameObject& root = host::GameObject::Create("Root", &object);
        root.AddComponent<host::RectTransform>();
        root.AddComponent<host::Text>().text = cv.messageColor2.empty() ? cv.message : cv.messageColor2;
        object.AddComponent<ChatItemView>().data = cv;
        return object;
    }
}

}  // namespace

// Finds a part by its path and gives whatever has to be made on the way a size and a place. Direct
// children of the root are stacked downwards and deeper ones set side by side: with three
// children, index is 2, giving y = 350 - 100 = 250 under the root or x = -700 + 220 = -480 deeper
// down.
host::GameObject& TalkListView::PartObject(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [&root](host::GameObject& made, host::GameObject& parent) {
        const auto index = static_cast<float>(parent.ChildCount() - 1);
        made.AddComponent<host::RectTransform>().SetSizeDelta({120, 32});
        const glm::vec3 at =
            &parent == &root ? glm::vec3(0, 350 - 50 * index, 0) : glm::vec3(-700 + 110 * index, 0, 0);
        made.GetTransform().SetLocalPosition(at);
    });
}

void TalkListView::OnBound() {
    host::Handle<TalkListView> self(this);
    // Makes a listener for a button type. These buttons report no friend and an empty text; only
    // OnClickSend passes both.
    const auto report = [self](std::int32_t type) {
        return [self, type] {
            if (self && self->m_actClickBtn) self->m_actClickBtn(type, nullptr, std::string());
        };
    };
    m_btnFace->onClick.AddListener(report(kFace));
    m_btnSpeek->onClick.AddListener(report(kSpeek));
    m_buttonTrash->onClick.AddListener(report(kTrash));
    m_btnSend->onClick.AddListener([self] {
        if (self) self->OnClickSend();
    });
    m_buttonTrade->onClick.AddListener([] { PopTips::ShowPopTips("交易功能暂未开放，敬请期待！"); });
    m_btnShowKey->onClick.AddListener([self] {
        if (self) self->ShowKeyboard(true);
    });
    m_btnShowSpeek->onClick.AddListener([self] {
        if (self) self->ShowKeyboard(false);
    });
    m_btnDegree->onClick.AddListener([self] {
        if (self) self->OnClickBtnShowDegree();
    });
    // A positive limit on the input field replaces MaxInput; zero or less leaves MaxInput as it
    // is.
    if (m_inputMsg->characterLimit > 0) MaxInput = m_inputMsg->characterLimit;
    // A layout without the link still scrolls the lines' content.
    if (!m_scrollBar->content)
        m_scrollBar->content = host::Handle<host::RectTransform>(
            &m_mtcvParentNode->GetGameObject().GetOrAddComponent<host::RectTransform>());
    // Called for its effect: it puts the long-press component on the voice button, so later
    // callers get that same one.
    SpeekTrigger();
    // An overlay that comes with the layout starts hidden; OnClickBtnShowDegree brings it up.
    if (host::GameObject* overlay = GetGameObject().FindChild("ShowFriendlyView")) overlay->SetActive(false);
    ShowKeyboard(true);
}

LongPressEventTrigger& TalkListView::SpeekTrigger() {
    Bind();
    return m_btnSpeek->GetGameObject().GetOrAddComponent<LongPressEventTrigger>();
}

// Switches between typing and voice. The input, send and face widgets show in one mode and the
// voice button in the other, and of the two switch buttons only the one leading to the other mode
// is visible.
void TalkListView::ShowKeyboard(bool keyboard) {
    m_btnSpeek->GetGameObject().SetActive(!keyboard);
    m_btnShowKey->GetGameObject().SetActive(!keyboard);
    m_btnShowSpeek->GetGameObject().SetActive(keyboard);
    m_inputMsg->GetGameObject().SetActive(keyboard);
    m_btnSend->GetGameObject().SetActive(keyboard);
    m_btnFace->GetGameObject().SetActive(keyboard);
}

void TalkListView::SetShow(bool isShow) { GetGameObject().SetActive(isShow); }

// Tells the panel's own flag, which stays true while a parent is hidden; AddNewTalkTemplate asks
// for the whole hierarchy instead.
bool TalkListView::Shown() const { return GetGameObject().ActiveSelf(); }

void TalkListView::OnClickSend() {
    const std::string text = M_Input();
    // Only a text of no characters is refused; one made of spaces is sent on. The field is not
    // emptied here.
    if (text.empty()) {
        PopTips::ShowPopTips("请输入聊天内容！");
        return;
    }
    if (m_actClickBtn) m_actClickBtn(kSend, m_fv, text);
}

std::string TalkListView::M_Input() { return Bind(), m_inputMsg->GetText(); }

void TalkListView::M_Input(const std::string& text) {
    Bind();
    m_inputMsg->SetText(text);
}

void TalkListView::ClearLines() {
    for (auto& line : m_mtcvList)
        if (line) host::Engine::Destroy(*line);
    m_mtcvList.clear();
}

void TalkListView::ResetView(const FriendRef& fv, const std::optional<std::vector<ChatVO>>& cvList) {
    Bind();
    // The panel is shown before the lines are added, since AddNewTalkTemplate starts its scroll
    // only when the panel is active.
    SetShow(true);
    m_fv = fv;
    // A missing list is treated as an empty one.
    m_cvList = cvList.value_or(std::vector<ChatVO>{});
    if (!fv) return;
    m_textDegree->text = fv->M_FriendLy() + "（" + std::to_string(fv->friendly) + "）";
    const bool marry = FriendsSeams::Instance().CheckIsLover(fv->id);
    m_marryBg->GetGameObject().SetActive(marry);
    m_noMarryBg->GetGameObject().SetActive(!marry);
    ClearLines();
    const std::vector<ChatVO> lines = m_cvList;
    // isAdd is false because m_cvList already holds these lines; with true each would be stored a
    // second time. The marriage check is made once above and serves all of them.
    for (const ChatVO& cv : lines) AddNewTalkTemplate(cv, false, marry);
}

void TalkListView::AddNewTalkTemplate(const ChatVO& cv, bool isAdd, bool marry) {
    Bind();
    // A line is one's own when its sender name equals the current role's name; that decides the
    // side and the template.
    const bool own = cv.senderName == OwnName();
    host::GameObject& object = BuildLine(cv, own, marry);
    if (host::GameObject* root = object.FindChild("Root")) {
        const glm::vec3 at = root->GetTransform().LocalPosition();
        // Only x changes with the side; the height and depth given by the template are kept.
        root->GetTransform().SetLocalPosition({own ? kOwnX : kOtherX, at.y, at.z});
    }
    object.SetParent(&m_mtcvParentNode->GetGameObject(), false);
    object.GetTransform().SetLocalScale(glm::vec3(1));
    m_mtcvList.emplace_back(&object);
    if (isAdd) m_cvList.push_back(cv);
    // Under a hidden parent the line is still added, but no scroll is started.
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(ScrollToNewest(host::Handle<host::ScrollRect>(m_scrollBar)));
}

void TalkListView::AddNewTalkTemplateWithMarryCheck(const ChatVO& vo, bool isAdd,
                                                    const delegateBool& marrycheck) {
    // Without a check function or a friend the line is drawn as not married, and the function is
    // not called.
    const bool marry = marrycheck && m_fv && marrycheck(m_fv->id);
    AddNewTalkTemplate(vo, isAdd, marry);
}

void TalkListView::OnClickBtnShowDegree() {
    host::GameObject* overlay = GetGameObject().FindChild("ShowFriendlyView");
    // The overlay is created at most once while it lives; later clicks find it by name and refill
    // it.
    if (!overlay) {
        overlay = &host::GameObject::Create("ShowFriendlyView", &GetGameObject());
        overlay->AddComponent<host::RectTransform>();
    }
    ShowFriendlyView& sfv = overlay->GetOrAddComponent<ShowFriendlyView>();
    m_sfv = host::Handle<ShowFriendlyView>(&sfv);
    sfv.ResetValue(m_fv);
}

std::string TalkListView::TimeText(std::int64_t serverMilliseconds) {
    // Eight hours are added so that the fields read as UTC+8 time: 0 milliseconds gives
    // "1970-01-01 08:00:00". The usual text is 19 characters, which fits the buffer with its end
    // mark, and snprintf cuts anything longer.
    const DateTime t = DateTime::FromMillisecondsSince1970(serverMilliseconds + 8LL * 3600 * 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

void TalkListView::SetTime() { m_time->text = TimeText(GameApp::getServerTime()); }

// The clock text is rewritten from the server time on every update; Bind comes first because
// SetTime uses m_time directly.
void TalkListView::Update() {
    Bind();
    SetTime();
}
