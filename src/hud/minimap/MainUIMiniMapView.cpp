/*
 * Holds the minimap's widgets and paces its redraw, leaving the drawing to whoever listens.
 * RegisterComponent lets a template attach the view to its object; Create, called from Awake and
 * open to later callers, fills the handles once the children exist. Update then invokes
 * onUpdateHandler at a fixed frame interval.
 */
#include "hud/minimap/MainUIMiniMapView.h"

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "hud/minimap/MiniMapSeams.h"
#include "hud/minimap/SliceImage.h"

namespace {

// Null both when the path has no child and when the child lacks the component, so an empty handle
// can mean either.
template <class T>
T* On(host::GameObject& root, const char* path) {
    host::GameObject* child = root.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void MainUIMiniMapView::RegisterComponent() {
    SliceImage::RegisterTemplateComponent();
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<MainUIMiniMapView>();
    });
}

void MainUIMiniMapView::Awake() { Create(); }

void MainUIMiniMapView::Create() {
    if (created_) return;
    host::GameObject& root = GetGameObject();
    // The template builds its children after this component: wait until they are there.
    if (!root.FindChild("MiniMap")) return;
    // Set only past the child check, so a call that comes too early changes nothing and a later
    // one can still bind.
    created_ = true;
    map = On<SliceImage>(root, "MiniMap/Mask/Image_Map");
    mapdefault = On<host::Image>(root, "MiniMap/Mask/Image_Default");
    Image_Template = On<host::Image>(root, "MiniMap/Mask/Image_Map/Npc");
    player = On<host::RectTransform>(root, "MiniMap/Mask/PlayerRoot/Player");
    txtScene = On<host::Text>(root, "TxtSceneName");
    btnMap = On<host::Button>(root, "MiniMap/Mask");
    btnEnvironment = On<host::Button>(root, "BtnEnvironment");
    if (host::Facade* facade = host::Facade::Current()) {
        activityProxy = facade->RetrieveProxy("QOVActivityProxy");
        guildBattlePreProxy = facade->RetrieveProxy("GangProxyGuildBattlePreProxy");
    }
}

void MainUIMiniMapView::Update() {
    const host::Engine* engine = host::Engine::Current();
    // With a period of 3, frames 3 and 6 reach the handler while 4 and 5 return here.
    if (!engine || engine->Time().frameCount % kPeriodFrames != 0) return;
    onUpdateHandler.Invoke();
}

void MainUIMiniMapView::showSceneName(const std::string& name) {
    host::Text* text = txtScene.Get();
    if (!text) return;
    // In the final the match count picks the text, one for a count of 1 and another for the rest;
    // without a count the plain name is shown.
    if (MiniMapSeams::GangWarsFinal()) {
        if (const auto matchCount = MiniMapSeams::FinalMatchCount()) {
            // Formatted with the empty text as its only argument: a "{0}" in the text disappears.
            text->text = TextFormat::FormatPositional(
                LocalizationText::GetText(*matchCount == 1 ? "GuildBattle_bzbjs" : "GuildBattle_bzjs"), {""});
            return;
        }
    }
    text->text = name;
}
