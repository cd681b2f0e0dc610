/*
 * Keeps one canvas object with named layers, places views in them and runs a stack of views.
 * ViewBase::Sington goes through UICanvas::Instance, which finds, loads or builds the canvas and
 * binds its parts, and looks for the view by name before it loads a template. Show and Hidden work
 * as a pair over the stack in ViewMgr: a push hides the view beneath and a pop shows it again, so
 * their arguments have to match for the stack to follow what is on screen.
 */
#include "ui/view/ViewBase.h"

#include <memory>

#include "host/scene/Engine.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"

namespace {

host::Handle<UICanvas>& CurrentCanvas() {
    static host::Handle<UICanvas> current;
    return current;
}

host::GameObject& Child(host::GameObject& parent, const char* name) {
    host::GameObject& child = host::GameObject::Create(name, &parent);
    child.AddComponent<host::RectTransform>();
    return child;
}

// The layout of "UI/UICanvas" when the package has no such template.
host::GameObject& BuildDefault() {
    // Bind looks the parts up by these exact names and this nesting, so a rename here has to be
    // made there too.
    host::GameObject& root = host::GameObject::Create("UICanvas");
    host::GameObject& cameraRoot = host::GameObject::Create("Canvas-Camera", &root);
    host::GameObject& canvas = Child(cameraRoot, "Canvas");
    canvas.AddComponent<host::Canvas>();
    canvas.AddComponent<host::GraphicRaycaster>();
    Child(canvas, "Sub-Canvas");
    Child(canvas, "OverlayMask");
    host::GameObject::Create("Camera", &cameraRoot).AddComponent<host::Camera>();
    host::GameObject::Create("EventSystem", &root);
    return root;
}

}  // namespace

UICanvas& UICanvas::Instance() {
    if (CurrentCanvas()) return *CurrentCanvas();
    // An object already in the scene wins over the template, and the template over the built
    // layout.
    host::GameObject* object = host::GameObject::Find("UICanvas");
    if (!object) {
        if (auto loaded = host::Resources::Instance().LoadTemplate("UI/UICanvas")) {
            object = &loaded->Instantiate(nullptr);
            host::Template::StripClone(*object);
        } else {
            object = &BuildDefault();
        }
    }
    UICanvas& canvas = object->GetOrAddComponent<UICanvas>();
    // Runs once per canvas found, since later calls return at the cached handle; parts added to
    // the tree afterwards are not picked up.
    canvas.Bind();
    CurrentCanvas() = &canvas;
    return canvas;
}

// A part the tree lacks leaves its handle empty: its accessor then returns nullptr, and SetChild
// leaves a view meant for that layer where it is.
void UICanvas::Bind() {
    host::GameObject& root = GetGameObject();
    mainCanvas_ = root.FindChild("Canvas-Camera/Canvas");
    subCanvas_ = root.FindChild("Canvas-Camera/Canvas/Sub-Canvas");
    overlayMask_ = root.FindChild("Canvas-Camera/Canvas/OverlayMask");
    eventSystem_ = root.FindChild("EventSystem");
    if (mainCanvas_) raycaster_ = mainCanvas_->GetComponent<host::GraphicRaycaster>();
    if (host::GameObject* camera = root.FindChild("Canvas-Camera/Camera"))
        camera_ = camera->GetComponent<host::Camera>();
}

host::Transform* UICanvas::UIMainCanvasTransform() const {
    return mainCanvas_ ? &mainCanvas_->GetTransform() : nullptr;
}
host::Transform* UICanvas::UISubCanvasTransform() const {
    return subCanvas_ ? &subCanvas_->GetTransform() : nullptr;
}
host::Transform* UICanvas::OverlayMaskTransform() const {
    return overlayMask_ ? &overlayMask_->GetTransform() : nullptr;
}
host::GameObject* UICanvas::UIEventSystem() const { return eventSystem_.Get(); }
host::Component* UICanvas::UIGraphicRaycaster() const { return raycaster_.Get(); }
host::Component* UICanvas::UICamera() const { return camera_.Get(); }

void UICanvas::SetChild(host::Transform& view, CanvasType type, bool worldPos) {
    if (type == CanvasType::SUB_CANVAS && subCanvas_) {
        view.GetGameObject().SetParent(subCanvas_.Get(), worldPos);
        // Views of the main canvas are siblings of the sub canvas, so it is moved last again to be
        // drawn over those added since.
        subCanvas_->SetAsLastSibling();
    } else if (type == CanvasType::MAIN_CANVAS && mainCanvas_) {
        view.GetGameObject().SetParent(mainCanvas_.Get(), worldPos);
    }
}

host::GameObject* UICanvas::GetView(const std::string& name) const {
    // The main canvas is searched first, so its view wins when both layers hold the name.
    if (mainCanvas_) {
        if (host::GameObject* found = mainCanvas_->FindChild(name)) return found;
    }
    return subCanvas_ ? subCanvas_->FindChild(name) : nullptr;
}

void ViewMgr::ResetForTests() {
    Singleton<ViewMgr>::ResetForTests();
    // The canvas handle lives outside the singleton, so it needs its own reset, or the next
    // Instance call could return the earlier canvas.
    CurrentCanvas().Reset();
}

void ViewMgr::PushView(ViewBase& view) { stack_.emplace_back(&view); }

ViewBase* ViewMgr::PeekView() const { return stack_.empty() ? nullptr : stack_.back().Get(); }

void ViewMgr::PopView() {
    if (!stack_.empty()) stack_.pop_back();
}

ViewBase* ViewBase::Sington(const std::string& templatePath, CanvasType type) {
    UICanvas& canvas = UICanvas::Instance();
    const std::string name = UIManager::FileNameOf(templatePath);
    // A view already under the canvas comes back as it stands: it is not moved to the layer in
    // `type`, and the result is nullptr when the object carries no ViewBase.
    if (host::GameObject* existing = canvas.GetView(name)) return existing->GetComponent<ViewBase>();
    std::shared_ptr<const host::Template> loaded = host::Resources::Instance().LoadTemplate(templatePath);
    if (!loaded) return nullptr;
    host::GameObject& object = loaded->Instantiate(nullptr);
    host::Template::StripClone(object);
    host::RectTransform* rect = object.GetComponent<host::RectTransform>();
    // Read before the reparenting and written back after it, so the template's own offset holds
    // under the new parent: (0, 40) stays (0, 40).
    const glm::vec2 anchored = rect ? rect->AnchoredPosition() : glm::vec2(0, 0);
    canvas.SetChild(object.GetTransform(), type, false);
    if (rect) rect->SetAnchoredPosition(anchored);
    return object.GetComponent<ViewBase>();
}

void ViewBase::Show(bool push) {
    ViewMgr& manager = ViewMgr::getInstance();
    if (push) {
        // With A on top, pushing B hides A and leaves the stack A, B. Pushing the top view itself
        // adds a second entry, and the activation below turns it on again.
        if (ViewBase* top = manager.PeekView()) top->GetGameObject().SetActive(false);
        manager.PushView(*this);
    }
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
}

void ViewBase::Hidden(bool pop) {
    GetGameObject().SetActive(false);
    if (!pop) return;
    ViewMgr& manager = ViewMgr::getInstance();
    // The top entry goes, whichever view it holds, so a popping call belongs to the view on top:
    // with A, B stacked, B leaves and A is shown.
    manager.PopView();
    if (ViewBase* top = manager.PeekView()) top->GetGameObject().SetActive(true);
}
