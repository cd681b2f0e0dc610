/*
 * Fills and animates the pop-up for one entry at a time, as SystemOpenPopMediator directs. The
 * methods that touch widgets call DeclareWidgets first, so they don't depend on an earlier call
 * having done so.
 */
#include "settings/unlocks/pop/SystemOpenPopView.h"

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/OpenSystemPo.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"

void SystemOpenPopView::showMask(bool show) {
    DeclareWidgets();
    btnClose->GetGameObject().SetActive(show);
    // Clearing the handle makes this a one-time step; later entries find nothing to destroy.
    if (show && clone) {
        host::Engine::DestroyImmediate(*clone);
        clone = nullptr;
    }
}

void SystemOpenPopView::showText(std::int32_t id) {
    DeclareWidgets();
    const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(id);
    if (!row) return;
    txt->text = row->des;
    txtName->text = row->name;
    host::UserLines::Say("unlock: new feature " + row->name + ": " + row->des);
}

glm::vec3 SystemOpenPopView::showIconInCenter(std::int32_t systemID) {
    DeclareWidgets();
    if (const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(systemID)) {
        // Without a row or a loadable sprite the icon keeps its previous picture, and the position
        // is still returned.
        if (auto sprite = SpriteLoader::LoadSprite(kAtlas, row->icon)) {
            icon->sprite = *sprite;
        }
    }
    return getIconInitPos();
}

// Scales the whole pop-up, not just the icon; at 0.5 it takes half of an entry's normal display
// time.
void SystemOpenPopView::playAnim() {
    host::Transform& own = GetGameObject().GetTransform();
    auto sequence = std::make_shared<host::Sequence>();
    sequence->Append(host::Tweens::Scale(own, glm::vec3(1, 1, 1), 0.5f));
    host::TweenManager::Instance().Start(sequence);
}

// Used both to place the HUD button and, in FlyIn, to record the start of its flight, so the two
// agree.
glm::vec3 SystemOpenPopView::getIconInitPos() {
    DeclareWidgets();
    // The root canvas's camera maps the icon to the screen and back at depth 0; the headless host
    // draws the screens without perspective, so the round trip keeps the icon's plane position.
    glm::vec3 position = icon->GetGameObject().GetTransform().Position();
    position.z = 0;
    return position;
}
