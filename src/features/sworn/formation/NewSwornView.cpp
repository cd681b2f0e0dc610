/*
 * Binds the sworn screen's four panels and switches between them so that at most one is active.
 * ShowPanel runs BindParts itself and records the type that NeedSyncCloing later judges.
 */
#include "features/sworn/formation/NewSwornView.h"

#include "features/sworn/formation/NewSwornName.h"
#include "features/sworn/formation/NewSwornSort.h"
#include "features/sworn/formation/NewSwornVerify.h"
#include "features/sworn/manage/NewSwornManage.h"
#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"

namespace {

template <class Panel>
Panel* PanelAt(host::GameObject& root, const char* name) {
    Panel& panel = CellObject(root, name).GetOrAddComponent<Panel>();
    panel.Bind();
    return &panel;
}

}  // namespace

void NewSwornView::BindParts() {
    DeclareWidgets();
    // SwornVerify doubles as the mark that the panels are bound, so later calls stop here.
    if (SwornVerify) return;
    host::GameObject& root = GetGameObject();
    SwornManage = PanelAt<NewSwornManage>(root, "SwornManage");
    SwornName = PanelAt<NewSwornName>(root, "SwornName");
    SwornVerify = PanelAt<NewSwornVerify>(root, "SwornVerify");
    SwornSort = PanelAt<NewSwornSort>(root, "SwornSort");
}

void NewSwornView::ShowPanel(Type type) {
    BindParts();
    CurrentType = type;
    // Both verification types share one panel; a type without a panel, such as Created, hides all
    // four.
    SwornManage->GetGameObject().SetActive(type == Type::Manage);
    SwornName->GetGameObject().SetActive(type == Type::Naming);
    SwornSort->GetGameObject().SetActive(type == Type::Sorting);
    SwornVerify->GetGameObject().SetActive(type == Type::Verify1 || type == Type::Verify2);
}

// True for the formation steps, false for Manage, Created and ClosePanel.
bool NewSwornView::NeedSyncCloing() const {
    return CurrentType == Type::Verify1 || CurrentType == Type::Sorting || CurrentType == Type::Naming ||
           CurrentType == Type::Verify2;
}
