/*
 * Resolves the panel's widgets, then makes sure that the group has a vertical layout and each
 * section object a RecCollectionItem, so that the mediator can fill them at once. Parts already
 * set are kept when BindParts runs again.
 */
#include "features/companions/recruit/collection/RecCollectionPanel.h"

#include "features/companions/recruit/collection/RecCollectionItem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"

void RecCollectionPanel::BindParts() {
    DeclareWidgets();
    if (!m_Group) m_Group = &m_GoGroup->GetOrAddComponent<host::VerticalLayoutGroup>();
    if (!m_ItemTovan) m_ItemTovan = &m_GoItemTovan->GetOrAddComponent<RecCollectionItem>();
    if (!m_ItemTovanp) m_ItemTovanp = &m_GoItemTovanp->GetOrAddComponent<RecCollectionItem>();
    if (!m_Item) m_Item = &m_GoItem->GetOrAddComponent<RecCollectionItem>();
    for (RecCollectionItem* section : {m_ItemTovan, m_ItemTovanp, m_Item}) section->Bind();
}
