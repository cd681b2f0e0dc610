/*
 * Draws one career page: the portrait and name image follow the page number, while the texts and
 * the genre rows come from the static tables by career id. setPage is the entry point and ends by
 * rebuilding the rows under the scroll content node, which is created on demand.
 */
#include "role/screens/talent/RoleCarrerTalentTemplateView.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/AttributePo.h"
#include "core/records/CareerPo.h"
#include "core/records/SchoolPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/view/UIViewLoader.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

void ShowSprite(host::Image& image, const std::string& atlas, const std::string& name) {
    const auto sprite = SpriteLoader::LoadSprite(atlas, name);
    // A sprite that fails to load blanks the image, so the previous page's picture does not stay.
    image.sprite = sprite ? *sprite : host::Sprite{};
}

}  // namespace

host::GameObject& RoleCarrerTalentTemplateView::content() {
    host::GameObject* node = &GetGameObject();
    for (const char* name : {"Scroll View", "Viewport", "Content"}) {
        host::GameObject* next = SceneObjectUtility::GetChild(*node, name);
        if (!next) {
            next = &host::GameObject::Create(name, node);
            next->AddComponent<host::RectTransform>();
        }
        // Descends one level per name. A node made here is found by name on the next call, so the
        // chain is built at most once.
        node = next;
    }
    return *node;
}

void RoleCarrerTalentTemplateView::setPage(std::int32_t page, std::int32_t id) {
    Row_left->GetGameObject().SetActive(page != 1);
    Row_Right->GetGameObject().SetActive(page != 4);
    if (page < 4)
        ShowSprite(*people, "SpriteSheet/Character", "renwu" + std::to_string(page));
    else
        ShowSprite(*people, "SpriteSheet/role_bust_6", "role_bust_6");
    // The portraits differ in size; each is drawn at its own and placed on the page's left.
    host::Transform& portrait = people->GetGameObject().GetTransform();
    // Only x is fixed; y stays as it is and z becomes 0.
    portrait.SetPosition({kPortraitX, portrait.Position().y, 0});
    ShowSprite(*Img_name, "SpriteSheet/Character", "name" + std::to_string(page));

    StaticDataManager& tables = StaticDataManager::Instance();
    // An id without a career row leaves both texts unchanged, whereas a career without its
    // attribute row empties the main attribute.
    if (const CareerPo* career = tables.GetStaticData<CareerPo>(id)) {
        zhuyuansu->text = career->attactType == 1 ? "外功" : "内功";
        const AttributePo* main = tables.GetStaticData<AttributePo>(career->mainAtb);
        zhushuxing->text = main ? main->name : std::string();
    }
    Instantiation(id);
}

void RoleCarrerTalentTemplateView::Instantiation(std::int32_t id) {
    host::GameObject& rows = content();
    // Old rows go first, otherwise each page change would add to them.
    SceneObjectUtility::removeAllChild(&rows);
    for (const SchoolPo& genre : StaticDataManager::Instance().GetStaticData<SchoolPo>()) {
        if (genre.career != id) continue;
        ItemCareer* row = UIViewLoader::LoadUIView<ItemCareer>(ItemCareer::kPath, &rows);
        if (!row) continue;
        // The row's text pointers are null until its widgets are declared.
        row->DeclareWidgets();
        row->Text_name->text = genre.name;
        row->Text_neirong->text = genre.propertyDescrip;
    }
}
