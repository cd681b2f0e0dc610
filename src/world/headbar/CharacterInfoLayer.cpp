#include "world/headbar/CharacterInfoLayer.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Hierarchy.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "world/WorldViews.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/GradientAssembly.h"

namespace {

host::GameObject& Layer(host::GameObject& parent, const char* name) {
    if (host::GameObject* found = parent.FindChild(name)) return *found;
    host::GameObject& made = host::GameObject::Create(name, &parent);
    made.AddComponent<host::RectTransform>();
    return made;
}

}  // namespace

CharacterInfoLayer* CharacterInfoLayer::GetInfoLayer() {
    if (!infoLayer) {
        if (auto* view = dynamic_cast<CharacterInfoLayer*>(UIManager::GetUI(NAME))) {
            view->DeclareWidgets();
            infoLayer = view;
        }
    }
    return infoLayer.Get();
}

CharacterInfoLayer* CharacterInfoLayer::Show() {
    UIManager::ShowUI(PATH, CanvasLayerOption::Dynamic, false, false, false);
    return GetInfoLayer();
}

void CharacterInfoLayer::Register() {
    RegisterWorldViews();
    host::Template::RegisterComponent(
        "CharacterInfoBar",
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<CharacterInfoBar>(); });
    host::Template::RegisterComponent(
        "GradientAssembly",
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GradientAssembly>(); });
}

void CharacterInfoLayer::Awake() { BaseUIView::Awake(); }

void CharacterInfoLayer::Update() {
    if (!headInfoLayer) return;
    const host::Engine* engine = host::Engine::Current();
    const float seconds = engine ? static_cast<float>(engine->Time().deltaTime) : 0.0f;
    if (barsOf_ != headInfoLayer || barsGeneration_ != host::HierarchyGeneration()) {
        // A bar that left the layer and comes back goes on counting from where it was.
        for (const Ticked& ticked : bars_)
            if (CharacterInfoBar* bar = ticked.bar.Get()) bar->setTitleWait(ticked.wait);
        bars_.clear();
        for (std::size_t i = 0; i < headInfoLayer->ChildCount(); ++i)
            if (auto* bar = headInfoLayer->GetChild(i).GetComponent<CharacterInfoBar>())
                bars_.push_back(Ticked{bar, bar->titleWait()});
        barsOf_ = headInfoLayer;
        barsGeneration_ = host::HierarchyGeneration();
    }
    // Only this walk changes the list; a bar destroyed meanwhile reads as none. The titles are
    // refreshed once a second from the bar's making on, shown or hidden.
    for (Ticked& ticked : bars_) {
        ticked.wait -= seconds;
        if (ticked.wait > 0) continue;
        ticked.wait += 1;
        if (ticked.wait <= 0) ticked.wait = 1;
        if (CharacterInfoBar* bar = ticked.bar.Get()) bar->refreshTitles();
    }
}

void CharacterInfoLayer::DeclareWidgets() {
    host::GameObject& root = GetGameObject();
    // Drawn in this order: bars under the numbers and buff names that rise over them.
    plantLayer = &Layer(root, "PlantLayer");
    headInfoLayer = &Layer(root, "HeadInfoLayer");
    hurtNumberLayer = &Layer(root, "HurtNumberLayer");
    buffLayer = &Layer(root, "BuffLayer");
}
