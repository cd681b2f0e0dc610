/*
 * Makes the component available to templates, finds its map image by child path and, while a hero
 * exists, sets that image's anchored position from Update. The hero's rotation is passed on in the
 * same pass.
 */
#include "hud/minimap/MiniMapView.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

void MiniMapView::RegisterComponent() {
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<MiniMapView>();
    });
}

void MiniMapView::Awake() {
    if (host::GameObject* child = GetGameObject().FindChild("Mask/PlayerRoot/Map"))
        map = child->GetComponent<host::Image>();
}

glm::vec2 MiniMapView::worldPosToMiniPos(const glm::vec3& /*worldPos*/) { return {0, 0}; }

void MiniMapView::Update() {
    const host::Engine* engine = host::Engine::Current();
    // Frames 0, 3 and 6 do the work, while 1, 2, 4 and 5 return here.
    if (!engine || engine->Time().frameCount % 3 != 0) return;
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero) return;
    // Looks the image up again while the handle is empty, so a map child that appears after Awake
    // is still picked up.
    if (!map) Awake();
    if (host::Image* image = map.Get())
        if (auto* rect = image->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetAnchoredPosition(-worldPosToMiniPos(hero->Trans().Position()));
    updatePlayerRotation(hero->Trans().EulerAngles());
}
