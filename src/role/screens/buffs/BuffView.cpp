/*
 * Draws the row of buff icons. showBuff removes the old children and places one template per buff,
 * each with a BuffItemView that looks up the table icon and sets the sprite through ShowIcon,
 * which the popup's rows use as well.
 */
#include "role/screens/buffs/BuffView.h"

#include "assets/ResourcesMgr.h"
#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BuffPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/UIViewLoader.h"
#include "util/sceneobject/SceneObjectUtility.h"

void BuffItemView::Awake() {
    icon = SceneObjectUtility::GetChildComponent<host::Image>(GetGameObject(), "Image");
}

bool BuffItemView::ShowIcon(host::Image& image, const std::string& tableIcon) {
    const std::size_t slash = tableIcon.find('/');
    if (tableIcon.empty() || slash == std::string::npos) return false;
    // Split at the first slash: "a/b" loads sprite "b" from "SpriteSheet/a". When nothing loads,
    // the image keeps the sprite it had.
    const auto sprite =
        SpriteLoader::LoadSprite("SpriteSheet/" + tableIcon.substr(0, slash), tableIcon.substr(slash + 1));
    if (!sprite) return false;
    image.sprite = *sprite;
    return true;
}

void BuffItemView::showBuffItem(const BufferVO* vo) {
    if (!vo) return;
    const BuffPo* row = StaticDataManager::Instance().GetStaticData<BuffPo>(vo->id);
    if (!row || row->icon.empty() || !icon) return;
    ShowIcon(*icon, row->icon);
}

void BuffView::Awake() { buffItemTemplate = ResourcesMgr::Load(kItemTemplate); }

void BuffView::showBuff(const std::vector<BufferVO>* list) {
    // Done before the checks, so an empty or missing list clears the row, unlike in
    // BuffListView::showBuffList.
    SceneObjectUtility::removeAllChild(&GetGameObject());
    if (!list || list->empty() || !buffItemTemplate) return;
    for (const BufferVO& vo : *list) {
        auto* placed = UIViewLoader::LoadUITemplate<host::RectTransform>(*buffItemTemplate,
                                                                         GetGameObject().GetTransform());
        if (!placed) continue;
        host::GameObject& item = placed->GetGameObject();
        item.AddComponent<BuffItemView>().showBuffItem(&vo);
        // Looked at while the items are placed: a handler set later gets no clicks until the next
        // showBuff.
        if (onBuffAddHandler)
            BindButton(item.GetComponent<host::Button>(), host::Handle<BuffView>(this), [](BuffView& view) {
                // The handler runs from a copy, so it may replace onBuffAddHandler or rebuild the
                // row while it is running.
                if (auto handler = view.onBuffAddHandler) handler();
            });
    }
}
