/*
 * Supplies what the sender window needs beyond its static widget table: the numbered parameter
 * fields, two recycling lists and the show and hide animations. BindParams fills three parallel
 * vectors, so index i means the same parameter in each. Both lists are built by ListOver on first
 * request and cached in their own handles. Hiding also ends the window's life, because the
 * finished fade destroys its object.
 */
#include "map/devtools/SendRequestView.h"

#if CLIENT_DEV_TOOLS

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "map/devtools/sendRequestItem.h"

namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.3f;
constexpr float kShowDrop = 25;
constexpr float kHideY = -20;
constexpr float kRowHeight = 40;
constexpr float kListHeight = 400;

// Adds no text and no record handling, so the parameter list only lays out as many blank rows as
// its count asks for.
host::GameObject& BareCell(host::GameObject& parent) {
    host::GameObject& cell = host::GameObject::Create("requestrInputItem", &parent);
    cell.AddComponent<host::RectTransform>();
    return cell;
}

}  // namespace

const std::vector<std::string>& SendRequestView::TypeOptions() {
    static const std::vector<std::string> options = {"int",   "string", "long", "double",
                                                     "float", "byte",   "short"};
    return options;
}

void SendRequestView::BindParams() {
    // The vectors are appended to, so a second pass would leave twelve entries in each instead of
    // six.
    if (paramsBound_) return;
    paramsBound_ = true;
    DeclareWidgets();
    for (int n = 1; n <= kParams; ++n) {
        paramNumList.push_back(&DeclareWidget<host::InputField>("params/param" + std::to_string(n)));
        paramNumTypeList.push_back(&DeclareWidget<host::InputField>("params/type" + std::to_string(n)));
        // The empty entry keeps typeOptions as long as the field lists; the mediator later assigns
        // the options by the same index.
        typeOptions.emplace_back();
    }
}

host::LoopScrollRect& SendRequestView::ListOver(
    host::ScrollRect* scroll, host::Handle<host::LoopScrollRect>& made,
    std::function<host::GameObject&(host::GameObject&)> makeCell) {
    // The caller passes its own handle, rows_ or paramRows_, so one function caches two lists.
    // When the handle already holds a list, makeCell is not used.
    if (host::LoopScrollRect* list = made.Get()) return *list;
    host::GameObject& object = scroll->GetGameObject();
    host::LoopScrollRect& list = object.GetOrAddComponent<host::LoopScrollRect>();
    host::GameObject* content = object.FindChild("content");
    if (!content) {
        content = &host::GameObject::Create("content", &object);
        content->AddComponent<host::RectTransform>();
    }
    list.content = &content->GetOrAddComponent<host::RectTransform>();
    list.cellHeight = kRowHeight;
    list.viewHeight = kListHeight;
    list.makeCell = std::move(makeCell);
    made = &list;
    return list;
}

host::LoopScrollRect& SendRequestView::Rows() {
    DeclareWidgets();
    return ListOver(requestItemList, rows_, [](host::GameObject& parent) -> host::GameObject& {
        return sendRequestItem::Make(parent);
    });
}

host::LoopScrollRect& SendRequestView::ParamRows() {
    DeclareWidgets();
    return ListOver(requestNumItemList, paramRows_, &BareCell);
}

void SendRequestView::PlayUIShowAni() {
    glm::vec3 local = GetTransform().LocalPosition();
    // The start values must be in place before the tweens begin: y goes from -25 to 0 and alpha
    // from 0 to 1, both within 0.4 seconds.
    local.y = -kShowDrop;
    GetTransform().SetLocalPosition(local);
    canvasGroup().alpha = 0;
    host::Handle<SendRequestView> self(this);
    host::TweenManager::Instance().Start(host::Tweens::MoveY(GetTransform(), 0, kShowSeconds));
    // Both functions test the handle at each step, so a fade that outlasts the view reads 0 and
    // writes nothing.
    host::TweenManager::Instance().Start(
        host::Tweens::Fade([self] { return self ? self->canvasGroup().alpha : 0.0f; },
                           [self](float value) {
                               if (self) self->canvasGroup().alpha = value;
                           },
                           1, kShowSeconds, self));
}

void SendRequestView::PlayUIHideAni() {
    host::Handle<SendRequestView> self(this);
    host::TweenManager::Instance().Start(host::Tweens::MoveY(GetTransform(), kHideY, kHideSeconds));
    auto fade = host::Tweens::Fade([self] { return self ? self->canvasGroup().alpha : 0.0f; },
                                   [self](float value) {
                                       if (self) self->canvasGroup().alpha = value;
                                   },
                                   0, kHideSeconds, self);
    // Attached before the fade is started. Move and fade both take 0.3 seconds, so the object goes
    // at about the time the move reaches -20.
    fade->OnComplete([self] {
        if (self) host::Engine::Destroy(self->GetGameObject());
    });
    host::TweenManager::Instance().Start(fade);
}

#endif
