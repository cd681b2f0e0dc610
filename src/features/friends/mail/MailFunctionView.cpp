/*
 * Shows a mail box handed in by the caller as a scrolling list beside the chosen mail.
 * RefreshMailAndTemplate feeds the records to pooled rows, and a row switched on leads to
 * ToggleOnValueChanged, which fills the content pane and rebuilds the attachment cells. The
 * buttons and the read report leave through callbacks that the owner sets. The selection is a
 * shared reference, while the toggled mail is a bare pointer used only for comparison.
 */
#include "features/friends/mail/MailFunctionView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "features/friends/mail/MailToggleView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ScrolledRows.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

// The row template of the built-in resources, or a bare row whose widgets the cell builds; both
// name the cell's component, known before either is read.
std::shared_ptr<const host::Template> RowTemplate() {
    host::Template::RegisterComponent(
        MailToggleView::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<MailToggleView>(); });
    if (auto found = UIViewLoader::FindTemplate(MailToggleView::kTemplate)) return found;
    return BareCellTemplate("MailCellTemplate", MailToggleView::kType, MailFunctionView::kCellSize);
}

}  // namespace

void MailFunctionView::Init() {
    // ChoosePane and RefreshMailAndTemplate both call this each time, so the flag keeps the click
    // handlers from being bound twice.
    if (initialised_) return;
    initialised_ = true;
    DeclareWidgets();
    SetShown(m_getCan, false);
    SetShown(m_getNo, true);
    SetShown(m_getAllCan, false);
    SetShown(m_getAllNo, true);
    host::Handle<MailFunctionView> self(this);
    BindClick(m_getCan, self, [](MailFunctionView& shown) {
        // The callback is looked up at the click, so the owner may set it after Init; an empty one
        // makes the click do nothing.
        if (shown.m_actGet) shown.m_actGet();
    });
    BindClick(m_getAllCan, self, [](MailFunctionView& shown) {
        if (shown.m_actGetAll) shown.m_actGetAll();
    });
    BindClick(m_trash, self, [](MailFunctionView& shown) {
        if (shown.m_actDelete) shown.m_actDelete();
    });
}

// Hides the content pane on every call but leaves selected_ as it is, so M_SelectedMailVo can
// still return a mail while the pane is hidden.
void MailFunctionView::ChoosePane(const std::vector<MailRef>& box) {
    Init();
    SetShown(m_content, false);
    SetShown(m_nullMail, box.empty());
}

// Made the first time the list is drawn.
DynamicInfinityListRenderer& MailFunctionView::MailList() {
    // The listeners below are added to the pooled cells, so a second pass over the same cells
    // would make one tap act twice.
    if (list_) return *list_;
    auto& list = MakeScrolledRows(m_listContent->GetGameObject(), {kCellSize, kCellSpacing, kRowsInView},
                                  RowTemplate());
    // The toggle of a cell goes to whichever mail it shows at the moment.
    host::Handle<MailFunctionView> self(this);
    for (DynamicInfinityItem* item : list.Items()) {
        auto* row = dynamic_cast<MailToggleView*>(item);
        if (!row) continue;
        row->Bind();
        row->GetTransform().SetLocalScale(glm::vec3(1));
        // Compares addresses, not ids: a record that replaced another in the box is a different
        // mail here, even with the same id.
        row->isToggled = [self](const MailVO& mail) { return self && self->toggled_ == &mail; };
        host::Handle<MailToggleView> shown(row);
        row->m_toggle->onValueChanged.AddListener([self, shown](bool on) {
            if (!self || !shown) return;
            if (on) return self->ToggleOnValueChanged(*shown);
            // As in a toggle group, the chosen row stays on when tapped again.
            if (shown->M_MailVo() && self->toggled_ == shown->M_MailVo().get())
                shown->m_toggle->SetIsOnWithoutNotify(true);
        });
    }
    list_ = &list;
    return list;
}

void MailFunctionView::RefreshMailAndTemplate(const std::vector<MailRef>& box) {
    Init();
    DynamicInfinityListRenderer& rows = MailList();
    // Cleared before the draw, because each row asks isToggled while it is being rendered.
    toggled_ = nullptr;
    shown_ = box.size();
    rows.SetDataProvider(MakeListRecords(box));
    // Drawn now, not at the next frame: what the panel shows follows the box at once.
    rows.UpdateRender();
}

std::vector<MailToggleView*> MailFunctionView::Rows() const {
    std::vector<MailToggleView*> rows;
    if (!list_) return rows;
    for (DynamicInfinityItem* item : list_->Items()) {
        auto* row = dynamic_cast<MailToggleView*>(item);
        // The pool can hold cells that show nothing at the moment: those with no rect, switched
        // off or without a mail are left out.
        if (row && row->DRect() && row->GetGameObject().ActiveSelf() && row->M_MailVo()) rows.push_back(row);
    }
    // Cells are reused as the list scrolls, so their order in the pool says nothing about the
    // order on screen; the rect's Index does.
    std::sort(rows.begin(), rows.end(), [](const MailToggleView* a, const MailToggleView* b) {
        return a->DRect()->Index < b->DRect()->Index;
    });
    return rows;
}

void MailFunctionView::ToggleOnValueChanged(MailToggleView& row) {
    // A copy of the reference, so the mail stays alive through the callbacks below even if the row
    // is bound to another mail meanwhile.
    const MailRef mail = row.M_MailVo();
    if (!mail) return;
    toggled_ = mail.get();
    for (MailToggleView* other : Rows())
        if (other != &row) other->m_toggle->SetIsOnWithoutNotify(false);
    SetShown(m_content, true);
    // Escaped, so that markup characters in a mail's title or text are shown as written.
    m_contentTitle->SetMarkup(host::Markup::Escape(mail->title));
    m_contentText->SetMarkup(host::Markup::Escape(mail->content));
    selected_ = mail;
    if (!mail->IsRead()) {
        // The shared record is marked before the report goes out, so choosing the same mail again
        // finds it read and does not report it twice.
        row.SetReaded();
        if (m_actRead) m_actRead(mail->id);
    }
    ShowAttachments(*mail);
    host::RectTransform& box = m_textContainer->GetGameObject().GetOrAddComponent<host::RectTransform>();
    // Measured after the text is set. The width stays and the height follows the text with 10 to
    // spare: a preferred height of 240 gives 250.
    box.SetSizeDelta({box.SizeDelta().x, m_contentText->PreferredHeight() + 10});
    host::UserLines::Say("mail: reading " + mail->title);
    if (selected_ && !selected_->itemList.empty()) {
        SetShown(m_getCan, true);
        SetShown(m_getNo, false);
        SetShown(m_getAllCan, true);
        SetShown(m_getAllNo, false);
    }
}

void MailFunctionView::ShowAttachments(const MailVO& mail) {
    // The handle is tested because a cell may already have been destroyed elsewhere.
    for (host::Handle<host::GameObject>& cell : cells_)
        if (cell) host::Engine::Destroy(*cell);
    cells_.clear();
    for (const ItemVO& item : mail.itemList) {
        // Without m_makeCell, or when it returns null, the item gets no cell, so AttachmentCount
        // can be lower than the number of attachments.
        host::GameObject* cell =
            m_makeCell ? m_makeCell(m_itemParent->GetGameObject(), item.itemId, item.num) : nullptr;
        if (cell) cells_.emplace_back(cell);
    }
}
