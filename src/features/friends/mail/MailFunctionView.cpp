#include "features/friends/mail/MailFunctionView.h"

#include <memory>
#include "util/string/StringUtil.h"

#include "assets/ResourcesMgr.h"
#include "features/friends/mail/MailToggleView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

void Shown(host::Component* widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}

host::GameObject& MakeRow(host::GameObject& parent) {
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(MailToggleView::kTemplate)) {
        host::GameObject& object = made->Instantiate(&parent);
        host::Template::StripClone(object);
        return object;
    }
    host::GameObject& object = host::GameObject::Create("MailCellTemplate", &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

}  // namespace

void MailFunctionView::Init() {
    if (initialised_) return;
    initialised_ = true;
    DeclareWidgets();
    Shown(m_getCan, false);
    Shown(m_getNo, true);
    Shown(m_getAllCan, false);
    Shown(m_getAllNo, true);
    host::Handle<MailFunctionView> self(this);
    PointerClickListener::Bind(host::Handle<host::Button>(m_getCan), nullptr, [self] {
        if (self && self->m_actGet) self->m_actGet();
    });
    PointerClickListener::Bind(host::Handle<host::Button>(m_getAllCan), nullptr, [self] {
        if (self && self->m_actGetAll) self->m_actGetAll();
    });
    PointerClickListener::Bind(host::Handle<host::Button>(m_trash), nullptr, [self] {
        if (self && self->m_actDelete) self->m_actDelete();
    });
}

void MailFunctionView::ChoosePane(const std::vector<MailRef>& box) {
    Init();
    Shown(m_content, false);
    Shown(m_nullMail, box.empty());
}

void MailFunctionView::RefreshMailAndTemplate(const std::vector<MailRef>& box) {
    Init();
    std::erase_if(rows_, [](const host::Handle<MailToggleView>& row) { return !row; });
    const std::size_t n = box.size();
    for (std::size_t i = 0; i < n && i < rows_.size(); ++i) {
        rows_[i]->ShowAllMail(box[i]);
        rows_[i]->m_toggle->SetIsOnWithoutNotify(false);
    }
    host::Handle<MailFunctionView> self(this);
    for (std::size_t i = rows_.size(); i < n; ++i) {
        host::GameObject& object = MakeRow(m_listContent->GetGameObject());
        object.GetTransform().SetLocalScale(glm::vec3(1));
        MailToggleView& row = object.GetOrAddComponent<MailToggleView>();
        row.Bind();
        row.m_toggle->group = host::Handle<host::ToggleGroup>(m_listContent);
        m_listContent->Register(*row.m_toggle);
        row.m_toggle->SetIsOnWithoutNotify(false);
        row.ShowAllMail(box[i]);
        row.m_toggle->onValueChanged.AddListener([self](bool) {
            if (self) self->ToggleOnValueChanged();
        });
        rows_.emplace_back(&row);
    }
    // Stacked from the top, for a list whose template lays nothing out.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i])
            rows_[i]->GetGameObject().GetTransform().SetLocalPosition(
                {0, -110.0f * static_cast<float>(i), 0});
    while (rows_.size() > n) {
        host::Handle<MailToggleView> surplus = rows_.back();
        rows_.pop_back();
        if (!surplus) continue;
        surplus->m_toggle->SetIsOnWithoutNotify(false);
        m_listContent->Unregister(*surplus->m_toggle);
        host::GameObject& object = surplus->GetGameObject();
        object.SetActive(false);
        host::Engine::Destroy(object);
    }
}

void MailFunctionView::ToggleOnValueChanged() {
    for (const host::Handle<MailToggleView>& row : rows_) {
        if (!row || !row->m_toggle->IsOn() || !row->M_MailVo()) continue;
        const MailRef& mail = row->M_MailVo();
        Shown(m_content, true);
        m_contentTitle->text = StringUtil::EscapeRichText(mail->title);
        m_contentText->text = StringUtil::EscapeRichText(mail->content);
        selected_ = mail;
        if (!mail->IsRead()) {
            row->SetReaded();
            if (m_actRead) m_actRead(mail->id);
        }
        ShowAttachments(*mail);
        host::RectTransform& box = m_textContainer->GetGameObject().GetOrAddComponent<host::RectTransform>();
        box.SetSizeDelta({box.SizeDelta().x, m_contentText->PreferredHeight() + 10});
        host::UserLines::Say("mail: reading " + mail->title);
    }
    if (selected_ && !selected_->itemList.empty()) {
        Shown(m_getCan, true);
        Shown(m_getNo, false);
        Shown(m_getAllCan, true);
        Shown(m_getAllNo, false);
    }
}

void MailFunctionView::ShowAttachments(const MailVO& mail) {
    for (host::Handle<host::GameObject>& cell : cells_)
        if (cell) host::Engine::Destroy(*cell);
    cells_.clear();
    for (const ItemVO& item : mail.itemList) {
        host::GameObject* cell =
            m_makeCell ? m_makeCell(m_itemParent->GetGameObject(), item.itemId, item.num) : nullptr;
        if (cell) cells_.emplace_back(cell);
    }
}
