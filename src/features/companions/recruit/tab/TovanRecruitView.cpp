/*
 * Declares the widgets first, since the halves' objects come from them, then adds or reuses a
 * recruit component on each.
 */
#include "features/companions/recruit/tab/TovanRecruitView.h"

#include "features/companions/recruit/tab/TovanRecContent.h"
#include "host/scene/GameObject.h"

void TovanRecruitView::BindParts() {
    DeclareWidgets();
    if (!contentcommon) contentcommon = &m_GoCommon->GetOrAddComponent<TovanRecContent>();
    if (!contentsuper) contentsuper = &m_GoSuper->GetOrAddComponent<TovanRecContent>();
    contentcommon->Bind();
    contentsuper->Bind();
}
