/*
 * Keeps one busy indicator on the Loading layer and turns its spinner while it is enabled. A show
 * call ends in Open, which opens the view or shows the held one again, then has Fill set the text
 * and the backing. The state shared by the static functions is a single handle to that view;
 * hiding closes the view and empties the handle, so the next show starts afresh.
 */
#include "ui/tips/ActivityIndicator.h"

#include "base/singleton/TestReset.h"
#include "host/scene/Engine.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/registration/UiViews.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

struct IndicatorState {
    host::Handle<ActivityIndicatorView> view;
};

IndicatorState& Indicator() {
    static IndicatorState state;
    return state;
}

}  // namespace

void ActivityIndicatorView::Fill(ActivityIndicatorViewType type, const std::string& info) {
    // The widget pointers start null, so they must be bound before the lines below use them.
    DeclareWidgets();
    txtInfo->text = info;
    imgMask->GetGameObject().SetActive(true);
    // txtInfo sits under this backing in the hierarchy, so switching the backing off hides the
    // text with it.
    imgTxtTip->GetGameObject().SetActive(type == ActivityIndicatorViewType::WITH_TXT_TIP);
}

void ActivityIndicatorView::Update() {
    if (!blRotateIsStart || !imgCircle) return;
    host::Transform& circle = imgCircle->GetTransform();
    const glm::vec3 angles = circle.LocalEulerAngles();
    // Scaling by the frame time keeps the turn rate independent of the frame rate: at speed 100, a
    // frame of 0.02 s lowers the z angle by 2.
    const float step = -static_cast<float>(intSpeed * host::Engine::Require().Time().deltaTime);
    circle.SetLocalEulerAngles({angles.x, angles.y, angles.z + step});
    // Repeated each frame, so that screens added to the same parent later do not stay after the
    // indicator.
    GetGameObject().SetAsLastSibling();
}

void ActivityIndicator::Open(ActivityIndicatorViewType type, const std::optional<std::string>& info) {
    IndicatorState& s = Indicator();
    if (!s.view) {
        RegisterUiViews();
        BaseUIView* shown = UIManager::ShowUI(ActivityIndicatorView::kAssetName, CanvasLayerOption::Loading,
                                              false, false, false);
        // A failed open or a view of another type casts to null; the handle then stays empty and
        // Fill is skipped.
        s.view = dynamic_cast<ActivityIndicatorView*>(shown);
    } else {
        UIManager::ShowUI(*s.view, CanvasLayerOption::Loading, false, false, false);
    }
    if (s.view) s.view->Fill(type, info.value_or("请稍候"));
}

void ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType type,
                                                  std::optional<std::string> info) {
    Open(type, info);
}

void ActivityIndicator::HideActivityIndicatorView() {
    IndicatorState& s = Indicator();
    // The name is read through the handle, so the handle may be emptied only afterwards. With no
    // indicator open, nothing is hidden.
    if (s.view) UIManager::HideUI(s.view->uiAssetName(), true, false);
    s.view.Reset();
}

void ActivityIndicator::ShowNetWaitingForASecond() {
    Open(ActivityIndicatorViewType::NO_TXT_TIP, std::nullopt);
    // The timer is not tied to the call that started it: after calls at 0 s and 0.5 s the first
    // timer hides the indicator at 1 s, half a second into the second call.
    host::Task hide = RenderTextureKit::DoDelayAction([] { HideActivityIndicatorView(); }, 1.0f);
    // The client's delayed actions live on the preview kit; before it is up, on the engine.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) {
        kit->StartCoroutine(std::move(hide));
    } else {
        host::Engine::Require().StartCoroutine(std::move(hide));
    }
}

ActivityIndicatorView* ActivityIndicator::activityIndicatorView() { return Indicator().view.Get(); }

bool ActivityIndicator::IsShown() {
    ActivityIndicatorView* view = Indicator().view.Get();
    return view && view->GetGameObject().ActiveInHierarchy() && !view->GetGameObject().IsDestroyRequested();
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kActivityIndicatorResetFiled = TestReset::File(&ActivityIndicator::ResetForTests);

void ActivityIndicator::ResetForTests() { Indicator() = IndicatorState{}; }
