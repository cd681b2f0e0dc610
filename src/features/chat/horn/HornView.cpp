/*
 * Feeds the horn strip from a queue and closes the screen when idle. queue() only stores a text;
 * Update() takes the front one once the strip has no child, and a HornAnim on the new child moves
 * it. That child count is the shared state: Update() and the HideWhenIdle coroutine both read it
 * through scrolling(). OnEnable() starts the coroutine and OnDisable() stops it.
 */
#include "features/chat/horn/HornView.h"

#include "core/facts/SharedFactsSeams.h"
#include "features/chat/TextPic.h"
#include "features/chat/horn/HornAnim.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"

namespace {

// Hides the bar at the first check that finds it idle.
host::Task HideWhenIdle(host::Handle<HornView> view) {
    co_await host::WaitForSeconds{HornView::kFirstCheckSeconds};
    // The view may be destroyed during a wait, so the handle is tested again after each one.
    while (view) {
        if (!view->scrolling() && view->listHorn.empty()) {
            UIManager::HideUI(view->uiAssetName(), true, false);
            co_return;
        }
        co_await host::WaitForSeconds{HornView::kCheckSeconds};
    }
}

}  // namespace

// Notices go to the front, so several come out newest first: lines L1, L2, then notices N1, N2
// scroll as N2, N1, L1, L2.
void HornView::queue(const std::string& name, const std::string& text, bool isNotice) {
    if (isNotice)
        listHorn.emplace_front(name, text);
    else
        listHorn.emplace_back(name, text);
}

bool HornView::scrolling() const { return contentMask && contentMask->GetGameObject().ChildCount() > 0; }

void HornView::Awake() {
    DeclaredView<HornView>::Awake();
    animTemplate_ = host::Resources::Instance().LoadTemplate(kAnimTemplatePath);
}

void HornView::OnEnable() {
    DeclareWidgets();
    // Enabling again must not leave two checks running on one view.
    if (check_) StopCoroutine(check_);
    check_ = StartCoroutine(HideWhenIdle(host::Handle<HornView>(this)));
}

void HornView::OnDisable() {
    if (check_) StopCoroutine(check_);
    check_ = {};
}

void HornView::Update() {
    DeclareWidgets();
    host::RectTransform& bar = GetGameObject().GetOrAddComponent<host::RectTransform>();
    // Set on each update, so the bar moves as soon as a cutscene starts or ends.
    bar.SetAnchoredPosition({0, SharedFactsSeams::PlayingCG() ? kCutsceneY : kShownY});
    if (scrolling() || listHorn.empty() || !contentMask) return;
    // Copied, not referenced: pop_front() destroys the element.
    const auto [name, text] = listHorn.front();
    listHorn.pop_front();
    if (txtName) txtName->text = name;
    host::GameObject& strip = contentMask->GetGameObject();
    host::GameObject& line = animTemplate_ ? animTemplate_->Instantiate(&strip)
                                           : host::GameObject::Create("HornAnimTemplate", &strip);
    if (!line.GetComponent<host::Text>()) host::Template::AddWidget(line, "Text");
    line.AddComponent<HornAnim>().StartMove(text);
    host::UserLines::Say("horn: [" + name + "] " + line.GetComponent<TextPic>()->text());
}
