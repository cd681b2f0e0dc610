/*
 * Asks about one group by name: the fill shows the panel and cancel hides it, while sure just
 * calls m_actDelGroup and leaves hiding the panel to that action.
 */
#include "features/friends/group/DeleteGroupView.h"

#include "host/scene/GameObject.h"
#include "util/string/StringUtil.h"

void DeleteGroupView::OnBound() {
    host::Handle<DeleteGroupView> self(this);
    m_btnCancel->onClick.AddListener([self] {
        if (self) self->GetGameObject().SetActive(false);
    });
    m_btnSure->onClick.AddListener([self] {
        if (self && self->m_actDelGroup) self->m_actDelGroup();
    });
}

void DeleteGroupView::ResetValue(const std::string& name) {
    Bind();
    m_content->SetMarkup(host::Markup::Own("是否删除分组：" + StringUtil::EscapeRichText(name)));
    GetGameObject().SetActive(true);
}
