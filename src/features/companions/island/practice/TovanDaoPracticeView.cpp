#include "features/companions/island/practice/TovanDaoPracticeView.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "features/companions/island/practice/JackPot.h"
#include "features/companions/island/practice/RoomBtnView.h"
#include "features/companions/model/TovanProxy.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

constexpr const char* kTemplateButtons[] = {"0", "1", "22", "23"};
constexpr float kButtonHeight = 80;
constexpr float kButtonStep = 83;

host::Task Ticks(host::Handle<TovanDaoPracticeView> view, unsigned run, const unsigned* current) {
    for (;;) {
        TovanDaoPracticeView* live = view.Get();
        if (!live || *current != run) co_return;
        live->CountDown();
        if (view.Get() == nullptr || *current != run) co_return;
        co_await host::WaitForSeconds{1.0};
    }
}

}  // namespace

void TovanDaoPracticeView::BindParts() {
    DeclareWidgets();
    if (parts_) return;
    parts_ = true;
    if (roomContent->ChildCount() == 0) {
        // The column's template buttons, one below the other from the top of the column.
        for (std::size_t i = 0; i < std::size(kTemplateButtons); ++i) {
            host::GameObject& button = host::GameObject::Create(kTemplateButtons[i], roomContent);
            auto& rect = button.AddComponent<host::RectTransform>();
            rect.SetSizeDelta({160, kButtonHeight});
            rect.SetAnchoredPosition({0, -kButtonHeight / 2 - kButtonStep * static_cast<float>(i)});
            button.AddComponent<host::Image>();
        }
    }
    for (std::size_t i = 0; i < roomContent->ChildCount(); ++i)
        roomContent->GetChild(i).GetOrAddComponent<RoomBtnView>().Bind();
    if (host::GameObject* first = roomContent->FindChild(std::string("0")))
        columnOrigin_ = first->GetOrAddComponent<host::RectTransform>().AnchoredPosition();
    jackPot_ = &jackPotObj->GetOrAddComponent<JackPot>();
    jackPot_->Bind();
    for (host::GameObject* box : Boxes())
        if (!box->GetComponent<host::Renderer>()) box->AddComponent<host::MeshRenderer>();
    // The big-reward part opens only when a box is to be chosen.
    if (rewardPart->ActiveSelf() && roomPart->ActiveSelf()) rewardPart->SetActive(false);
}

std::string TovanDaoPracticeView::CountDownText(std::int32_t seconds) {
    return LocalizationText::GetText(
        TovanProxy::Substitute("点击任意处返回（{0}S）", {std::to_string(seconds)}));
}

void TovanDaoPracticeView::CountDown() {
    --CloseSec;
    BindParts();
    tipText->text = CountDownText(CloseSec);
    if (CloseSec < 1) {
        StopCountDown();
        if (onCloseAward) onCloseAward();
    }
}

void TovanDaoPracticeView::StartCountDown() {
    StopCountDown();
    counting_ = true;
    // On the engine: the count-down runs on while the screen is hidden, as the part it closes
    // belongs to the screen and not to its being seen.
    if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(Ticks(host::Handle<TovanDaoPracticeView>(this), countDown_, &countDown_),
                               host::Handle<host::Object>(this));
}

void TovanDaoPracticeView::StopCountDown() {
    ++countDown_;
    counting_ = false;
}

void TovanDaoPracticeView::OnEnable() {
    DeclaredView::OnEnable();
    if (onShown) onShown(true);
}

void TovanDaoPracticeView::Update() {
    if (onFrame) onFrame();
}
