/*
 * Builds the button bar and its left buttons from templates, falling back to plain objects when a
 * template cannot be loaded. Create binds the parts at once, and AddLeftButton then hangs each new
 * button under LeftList, in the order of the calls.
 */
#include "features/items/equipment/EquipBtnExpansionView.h"

#include "assets/ResourcesMgr.h"
#include "base/text/LocalizationText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"

namespace {

host::GameObject& FromTemplate(const char* path, const char* name, host::GameObject* parent) {
    // When nothing is loaded, a bare object of 340 by 50 takes the template's place, so callers
    // get a usable object either way.
    if (const std::shared_ptr<const host::Template> loaded = ResourcesMgr::Load(path)) {
        host::GameObject& made = loaded->Instantiate(parent);
        made.SetActive(true);
        return made;
    }
    host::GameObject& made = host::GameObject::Create(name, parent);
    made.AddComponent<host::RectTransform>().SetSizeDelta({340, 50});
    return made;
}

}  // namespace

EquipBtnExpansionView& EquipBtnExpansionView::Create() {
    host::GameObject& root = FromTemplate(kPath, "EquipBtnExpansion", nullptr);
    auto& view = root.GetOrAddComponent<EquipBtnExpansionView>();
    view.BindParts();
    return view;
}

void EquipBtnExpansionView::BindParts() {
    DeclareWidgets();
    // LeftList is not among the declared widgets, so it is looked up here, and the null test keeps
    // a list already found.
    if (!LeftList) LeftList = &screen_parts::Object(GetGameObject(), "BtnGridLayout").GetTransform();
    if (m_ShareBtn)
        screen_parts::Part<host::Text>(m_ShareBtn->GetGameObject(), "Text").text =
            LocalizationText::GetText("Share");
}

host::Button& EquipBtnExpansionView::AddLeftButton() {
    // Makes sure LeftList is set before it is dereferenced below.
    BindParts();
    host::GameObject& made = FromTemplate(kLeftBtnPath, "EquipTips_LeftBtn", nullptr);
    made.SetParent(&LeftList->GetGameObject(), false);
    screen_parts::Part<host::Text>(made, "Text");
    screen_parts::Part<host::Image>(made, "Arrow");
    // The template's own button is preferred, then one from the "Button" widget, and last a plain
    // component, so the returned reference is valid in each case.
    if (host::Button* button = made.GetComponent<host::Button>()) return *button;
    host::Template::AddWidget(made, "Button");
    if (host::Button* button = made.GetComponent<host::Button>()) return *button;
    return made.AddComponent<host::Button>();
}
