#include "features/companions/island/practice/TovanDaoPracticeView.h"

#include <cmath>
#include <string>

#include "base/text/LocalizationText.h"
#include "features/companions/island/practice/JackPot.h"
#include "features/companions/island/practice/RoomBtnView.h"
#include "features/companions/model/TovanProxy.h"
#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Renderer.h"
#include "host/scene/Screen.h"
#include "host/scene/Task.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PhysicsRaycaster.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"

namespace {

constexpr const char* kTemplateButtons[] = {"0", "1", "22", "23"};
constexpr float kButtonHeight = 80;
constexpr float kButtonStep = 83;
// The stage of the boxes without a layout, in canvas units: the turntable's radius, a box's side,
// the camera's distance before and above the turntable and the backdrop's side, well past what
// the camera shows.
constexpr float kTurntableRadius = 200;
constexpr float kBoxSide = 80;
constexpr float kCameraDistance = 600;
constexpr float kBackdropSide = 20000;
// The turntable's angle that brings each box to the front.
constexpr float kBoxHeadings[] = {-15, 57, 129, 201, 273};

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
    // A box without its mesh comes without its stage too: the layout sets it up.
    if (!box1->GetComponent<host::Renderer>()) BuildStage();
    for (host::GameObject* box : Boxes()) {
        if (!box->GetComponent<host::Renderer>()) box->AddComponent<host::MeshRenderer>();
        // A tap chooses a box by its collider, through the model camera.
        if (!box->GetComponent<host::Collider>())
            box->AddComponent<host::BoxCollider>().size = glm::vec3(kBoxSide, kBoxSide, kBoxSide);
    }
    if (host::Camera* camera = modelCamera->GetComponent<host::Camera>())
        camera->GetGameObject().GetOrAddComponent<host::PhysicsRaycaster>();
    // The big-reward part opens only when a box is to be chosen.
    if (rewardPart->ActiveSelf() && roomPart->ActiveSelf()) rewardPart->SetActive(false);
}

void TovanDaoPracticeView::BuildStage() {
    const int layer = host::Layers::NameToLayer("UI");
    // The boxes stand round the turntable so that turning it to a box's angle brings that box to
    // the front, straight before the camera (headings clockwise from +z seen from above).
    for (std::size_t i = 0; i < kBoxes; ++i) {
        host::GameObject& box = *Boxes()[i];
        const float heading = glm::radians(180.0f - kBoxHeadings[i]);
        box.GetTransform().SetLocalPosition(glm::vec3(std::sin(heading), 0, std::cos(heading)) *
                                            kTurntableRadius);
        box.SetLayer(layer);
    }
    // The camera looks down on the turntable from before it, so that the boxes at the back show
    // above the ones at the front and none hides another.
    host::Camera& camera = modelCamera->GetOrAddComponent<host::Camera>();
    camera.GetTransform().SetLocalPosition(boxParent->GetTransform().LocalPosition() +
                                           glm::vec3(0, kCameraDistance, -kCameraDistance));
    camera.GetTransform().LookAt(boxParent->GetTransform().Position());
    camera.farClipPlane = kBackdropSide;
    camera.cullingMask = host::Physics::LayerMask(layer);
    // The drag plane is the backdrop behind the turntable: a press there and not on a box turns it.
    plane->raycastTarget = false;
    plane->GetGameObject().SetLayer(layer);
    auto& backdrop = plane->GetGameObject().AddComponent<host::BoxCollider>();
    backdrop.center = glm::vec3(0, 0, kTurntableRadius * 2);
    backdrop.size = glm::vec3(kBackdropSide, kBackdropSide, 1);
    // The close area covers the screen, about the centre the parts share: a tap anywhere returns.
    const glm::vec2 corner = host::EventSystem::ScreenToCanvas(
        {static_cast<float>(host::Screen::width()), static_cast<float>(host::Screen::height())});
    auto& area = closeArea->GetGameObject().GetOrAddComponent<host::RectTransform>();
    area.SetSizeDelta(corner * 2.0f);
    area.SetAnchoredPosition({0, 0});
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
