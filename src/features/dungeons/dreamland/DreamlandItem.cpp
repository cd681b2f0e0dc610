/*
 * Drives one menu entry: Init collects its widgets and binds the tap, ShowLocked switches its
 * look, and a tap passes m_id to the owner's onClick.
 */
#include "features/dungeons/dreamland/DreamlandItem.h"

#include "base/sprite/SpriteLoader.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/sceneobject/SceneObjectUtil.h"

void DreamlandItem::Init() {
    host::GameObject& entry = GetGameObject();
    Name = &RowWidget<host::Text>(entry, "Name", "Text");
    Level = &RowWidget<host::Text>(entry, "Level", "Text");
    Head = &RowWidget<host::Image>(entry, "Head", "Image");
    Lock = &RowWidget<host::Image>(entry, "Lock", "Image").GetGameObject();
    button = entry.GetComponent<host::Button>();
    // An entry without a button of its own gets one, then the lookup is repeated to fetch it.
    if (!button) {
        host::Template::AddWidget(entry, "Button");
        button = entry.GetComponent<host::Button>();
    }
    BindClick(button, host::Handle<DreamlandItem>(this), &DreamlandItem::OnClick);
}

// Can be called repeatedly in either direction: unlocking writes back a default material, which
// removes the grey. A sprite that fails to load leaves the current picture in place.
void DreamlandItem::ShowLocked(bool locked) {
    if (auto sprite = SpriteLoader::LoadSprite(kAtlas, m_headSprite)) Head->sprite = *sprite;
    const host::Material* grey = locked ? SceneObjectUtil::getUIGray() : nullptr;
    Head->material = grey ? *grey : host::Material{};
    Lock->SetActive(locked);
}

void DreamlandItem::OnClick() {
    if (onClick) onClick(m_id);
}
