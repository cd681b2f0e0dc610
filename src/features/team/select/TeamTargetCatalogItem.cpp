/*
 * Draws a catalog's name and selection mark and hands a tap on the row to OnSelectHandler; the
 * mark follows the record's m_IsSelect at the next draw, not the tap itself.
 */
#include "features/team/select/TeamTargetCatalogItem.h"

#include "features/team/targets/TeamTargetCatalogVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void TeamTargetCatalogItem::OnBound() {
    BindClick(m_BtnRow, host::Handle<TeamTargetCatalogItem>(this), [](TeamTargetCatalogItem& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void TeamTargetCatalogItem::OnRenderer() {
    Bind();
    const auto catalog = GetData<TeamTargetCatalogVO>();
    if (!catalog) return;
    m_TxtName->text = catalog->m_TargetName;
    m_GoSelect->SetActive(catalog->m_IsSelect);
}
