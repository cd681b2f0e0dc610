#include "features/team/select/TeamTargetCatalogItem.h"

#include "features/team/targets/TeamTargetCatalogVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

void TeamTargetCatalogItem::OnBound() {
    PointerClickListener::Bind(host::Handle<host::Button>(m_BtnRow), nullptr, [this] {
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
