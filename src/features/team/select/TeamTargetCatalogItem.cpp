#include "features/team/select/TeamTargetCatalogItem.h"

#include "features/team/targets/TeamTargetCatalogVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"

void TeamTargetCatalogItem::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    m_GoSelect = &screen_parts::Object(root, "m_GoSelect");
    m_TxtName = &screen_parts::Part<host::Text>(root, "m_TxtName");
    auto& button = screen_parts::Part<host::Button>(root, "");
    PointerClickListener::Bind(host::Handle<host::Button>(&button), nullptr, [this] {
        if (OnSelectHandler) OnSelectHandler(this);
    });
}

void TeamTargetCatalogItem::OnRenderer() {
    Bind();
    const auto catalog = GetData<TeamTargetCatalogVO>();
    if (!catalog) return;
    m_TxtName->text = catalog->m_TargetName;
    m_GoSelect->SetActive(catalog->m_IsSelect);
}
