/*
 * Keeps a scrolling list of chat lines in step with the reader's scroll position and runs the
 * window's own timed motion. Init has to run first, since it looks up the widgets and the content
 * node that the line methods work on. New lines enter through AddChat, which draws them or leaves
 * them in chatPool while isStopAddChat is set; OnScroll sets and clears that flag, drains the pool
 * and pages older lines in from waitShowChatPool. Both end in VisibilityPass, which blanks lines
 * above the visible height. Update drives the animations and the delayed jump to the bottom.
 */
#include "features/chat/window/ChatView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/chat/window/ChatItemView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PressTriggers.h"

namespace {

constexpr double kScrollDelay = 0.1;
constexpr float kMovedUpY = 200;
constexpr float kLineGap = 4;
constexpr double kShowSeconds = 0.4;
constexpr float kShowShift = 40;
constexpr double kTabSeconds = 0.2;
constexpr double kTabStagger = 0.1;
constexpr float kTabFrom = -80;
constexpr float kTabTo = -1;

// Detaching takes the line out of the parent's child count at once, whenever Destroy takes effect.
// The loop in ClearLines ends only because that count falls with each call.
void Remove(host::GameObject& line) {
    line.SetActive(false);
    line.SetParent(nullptr);
    host::Engine::Destroy(line);
}

host::RectTransform& RectOf(host::GameObject& object) {
    return object.GetOrAddComponent<host::RectTransform>();
}

// A line out of view draws nothing but keeps its place, so that the list keeps its length and
// can still be scrolled to it.
void SetShown(host::GameObject& line, bool shown) {
    for (std::size_t i = 0; i < line.ChildCount(); ++i) {
        host::GameObject& part = line.GetChild(i);
        if (part.ActiveSelf() != shown) part.SetActive(shown);
    }
    if (host::Text* text = line.GetComponent<host::Text>(); text && text->IsEnabled() != shown)
        text->SetEnabled(shown);
}

// A preferred height of zero or more wins over the rect; a negative one counts as not set. With
// neither a layout element nor a rect, the line measures 0.
float HeightOf(host::GameObject& line) {
    if (const auto* element = line.GetComponent<host::LayoutElement>();
        element && element->preferredHeight >= 0)
        return element->preferredHeight;
    const auto* rect = line.GetComponent<host::RectTransform>();
    return rect ? rect->Size().y : 0.0f;
}

}  // namespace

// Later calls return at once, so the scroll listener is added a single time. DeclareWidgets has to
// come before the other steps because they dereference the widget pointers.
void ChatView::Init() {
    if (initialised_) return;
    initialised_ = true;
    DeclareWidgets();
    press_ = &btnPress->GetGameObject().GetOrAddComponent<LongPressEventTrigger>();
    inputField->characterLimit = static_cast<int>(kInputLimit);
    // The list hangs from the top of its viewport and grows with its lines.
    if (!scrollView->content) {
        host::GameObject& list = scrollView->GetGameObject();
        host::RectTransform& listRect = RectOf(list);
        // A list built without a layout gets the window's height.
        if (listRect.SizeDelta() == glm::vec2(100, 100)) listRect.SetSizeDelta({400, kVisibleHeight});
        host::GameObject* viewport = list.FindChild("Viewport");
        if (!viewport) viewport = &host::GameObject::Create("Viewport", &list);
        host::RectTransform& viewRect = RectOf(*viewport);
        viewRect.SetAnchorMin({0, 0});
        viewRect.SetAnchorMax({1, 1});
        viewRect.SetSizeDelta({0, 0});
        viewport->GetOrAddComponent<host::RectMask2D>();
        host::GameObject* content = viewport->FindChild("Content");
        if (!content) content = &host::GameObject::Create("Content", viewport);
        host::RectTransform& contentRect = RectOf(*content);
        // Anchored and pivoted at the top edge, the content's anchored y grows as the list is
        // scrolled down. VisibilityPass relies on this when it turns that y into a distance from
        // the bottom.
        contentRect.SetAnchorMin({0, 1});
        contentRect.SetAnchorMax({1, 1});
        contentRect.SetPivot({0, 1});
        contentRect.SetSizeDelta({0, 0});
        content->GetOrAddComponent<host::VerticalLayoutGroup>().SetSpacing(kLineGap);
        content->GetOrAddComponent<host::ContentSizeFitter>().verticalFit =
            host::ContentSizeFitter::FitMode::PreferredSize;
        scrollView->content = &contentRect;
        scrollView->viewport = &viewRect;
    }
    scrollView->horizontal = false;
    scrollView->movementType = host::ScrollRect::MovementType::Elastic;
    content_ = scrollView->content;
    // The listener holds a handle instead of a bare this, so a scroll event arriving after the
    // view is gone does nothing.
    host::Handle<ChatView> self(this);
    scrollView->onValueChanged.AddListener([self](glm::vec2 position) {
        if (self) self->OnScroll(position);
    });
    unreadMarker->GetGameObject().SetActive(false);
    // Switching the tabs off without notifying keeps their change listeners from running during
    // setup.
    for (host::Toggle* toggle : toggleList()) toggle->SetIsOnWithoutNotify(false);
}

std::array<host::Toggle*, 7> ChatView::toggleList() const {
    return {toggleWorld, toggleTeam, toggleRaid, toggleGuild, toggleCamp, toggleCurrent, toggleSystem};
}

host::GameObject* ChatView::Content() const { return content_ ? &content_->GetGameObject() : nullptr; }

std::size_t ChatView::LineCount() const {
    host::GameObject* content = Content();
    return content ? content->ChildCount() : 0;
}

void ChatView::ClearLines() {
    host::GameObject* content = Content();
    while (content && content->ChildCount() > 0) Remove(content->GetChild(content->ChildCount() - 1));
}

// The new line joins the back of the pool and the front one is drawn, so a line still held from
// earlier goes first and the order of arrival is kept. With an empty pool the two are the same
// line. While adding is stopped, atBottom is not remembered: OnScroll later draws held lines at
// the bottom.
void ChatView::AddChat(const ChatVO& vo, bool atBottom, std::int64_t self) {
    selfId = self;
    chatPool.push_back(vo);
    if (isStopAddChat) {
        ShowUnread();
        return;
    }
    const ChatVO first = chatPool.front();
    chatPool.pop_front();
    DrawLine(first, atBottom, self);
    unreadMarker->GetGameObject().SetActive(false);
    VisibilityPass();
}

// Leaves the pools, the marker and the visibility alone, so callers run VisibilityPass after their
// last line. The object is named after uIndex, and a line counts as the reader's own when its
// sender equals self.
void ChatView::DrawLine(const ChatVO& vo, bool atBottom, std::int64_t self) {
    host::GameObject* content = Content();
    if (!content) return;
    host::GameObject& line = ChatItemView::Build(vo, vo.senderId == self);
    line.SetName(std::to_string(vo.uIndex));
    line.SetParent(content, false);
    if (atBottom)
        line.SetAsLastSibling();
    else
        line.SetAsFirstSibling();
}

// Drops at most one line, the topmost, per call: 101 lines become 100, but 105 become 104. It
// therefore has to be called for each line added.
void ChatView::KeepInRange() {
    host::GameObject* content = Content();
    if (content && content->ChildCount() > kMaxLines) Remove(content->GetChild(0));
}

// Only starts a countdown that Update finishes. Every call restarts the 0.1 seconds, so a burst of
// new lines ends in a single jump.
void ChatView::ScrollToBottom() { scrollDue_ = kScrollDelay; }

void ChatView::ShowUnread() {
    unreadMarker->GetGameObject().SetActive(true);
    unreadText->text = "未读消息" + std::to_string(chatPool.size()) + "条";
}

void ChatView::OnScroll(glm::vec2 position) {
    // The normalized position is 1 at the top and 0 at the bottom; it passes 1 only while the
    // elastic list is pulled beyond its top. The pool is newest first, so placing each line above
    // the last keeps them in time order. isStopAddChat stays as it was.
    if (position.y > 1) {
        for (std::size_t taken = 0; taken < kOlderPage && !waitShowChatPool.empty(); ++taken) {
            const ChatVO older = waitShowChatPool.front();
            waitShowChatPool.pop_front();
            DrawLine(older, false, selfId);
        }
    } else if (position.y > 0.2f && LineCount() > 0) {
        isStopAddChat = true;
        unreadMarker->GetGameObject().SetActive(!chatPool.empty());
    } else {
        isStopAddChat = false;
        while (!chatPool.empty()) {
            const ChatVO held = chatPool.front();
            chatPool.pop_front();
            DrawLine(held, true, selfId);
        }
        unreadMarker->GetGameObject().SetActive(false);
    }
    VisibilityPass();
}

void ChatView::VisibilityPass() {
    host::GameObject* content = Content();
    if (!content) return;
    // The list hangs from the top of its viewport; measured from the bottom, as the lines are,
    // the content sits at minus the height scrolled up from the bottom.
    const float overflow = std::max(content_->Size().y - scrollView->viewport->Size().y, 0.0f);
    const float offset = content_->AnchoredPosition().y - overflow;
    float sum = 0;
    // Walks up from the newest line, with sum reaching the current line's top edge, gap included.
    // With content 1000 and viewport 640 high, overflow is 360; scrolled up by 100, the content's
    // y is 260 and offset is -100. A line whose sum is 700 then gives 600 and is shown, while 750
    // gives 650 and is hidden.
    for (std::size_t i = content->ChildCount(); i-- > 0;) {
        host::GameObject& line = content->GetChild(i);
        sum += HeightOf(line) + kLineGap;
        const bool shown = sum + offset <= kVisibleHeight;
        SetShown(line, shown);
    }
}

// Anchors and pivot are set before the position because the anchored position is measured from
// them. MoveUp follows the same order with the lower left corner.
void ChatView::ResetPosition() {
    host::RectTransform& rect = RectOf(GetGameObject());
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({initX, 0});
    originalPos = true;
}

void ChatView::MoveUp() {
    host::RectTransform& rect = RectOf(GetGameObject());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({initX, kMovedUpY});
    originalPos = false;
}

void ChatView::Awake() {
    BaseUIView::Awake();
    // Taken before any show animation shifts the window; every later placement computes x from
    // this value, so repeated shows do not drift.
    initX = RectOf(GetGameObject()).AnchoredPosition().x;
}

// Restarts the tab slide on every enable; Animate leaves it waiting at 0 until Init has run.
void ChatView::OnEnable() { tabsAni_ = 0; }

void ChatView::PlayUIShowAni() {
    showAni_ = 0;
    canvasGroup().alpha = 0;
    host::RectTransform& rect = RectOf(GetGameObject());
    rect.SetAnchoredPosition({initX - kShowShift, rect.AnchoredPosition().y});
}

void ChatView::Animate(double dt) {
    if (showAni_ >= 0) {
        showAni_ = std::min(showAni_ + dt, kShowSeconds);
        const auto t = static_cast<float>(showAni_ / kShowSeconds);
        canvasGroup().alpha = t;
        host::RectTransform& rect = RectOf(GetGameObject());
        rect.SetAnchoredPosition({initX - kShowShift * (1 - t), rect.AnchoredPosition().y});
        if (showAni_ >= kShowSeconds) {
            // Cleared before the end hook runs, so a show started from inside that hook is not
            // cancelled.
            showAni_ = -1;
            OnUIShowAniEnd();
        }
    }
    if (tabsAni_ >= 0 && initialised_) {
        tabsAni_ += dt;
        const auto toggles = toggleList();
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            // Each tab starts 0.1 seconds after the one before and slides for 0.2. At 0.25 seconds
            // the third tab (i = 2) has t = 0.25, so x is -80 + 79 * 0.25 = -60.25, rounded to
            // -60. The seventh finishes at 0.8 seconds, when the slide is switched off.
            const double t =
                std::clamp((tabsAni_ - kTabStagger * static_cast<double>(i)) / kTabSeconds, 0.0, 1.0);
            host::Transform& transform = toggles[i]->GetTransform();
            glm::vec3 local = transform.LocalPosition();
            local.x = std::round(kTabFrom + (kTabTo - kTabFrom) * static_cast<float>(t));
            transform.SetLocalPosition(local);
        }
        if (tabsAni_ >= kTabStagger * static_cast<double>(toggles.size() - 1) + kTabSeconds) tabsAni_ = -1;
    }
}

void ChatView::Update() {
    const host::Engine* engine = host::Engine::Current();
    Animate(engine ? engine->Time().deltaTime : 0.0);
    if (!initialised_) return;
    if (placeholder) placeholder->text = inputField->IsFocused() ? "" : "点击输入聊天内容";
    if (scrollDue_ < 0) return;
    // A negative value means no jump is due. Without an engine there is no frame time, so the
    // whole delay is taken off at once.
    scrollDue_ -= engine ? engine->Time().deltaTime : kScrollDelay;
    if (scrollDue_ > 0) return;
    scrollDue_ = -1;
    scrollView->SetVerticalNormalizedPosition(0);
}
