/*
 * Fills a list with one clickable row for each group in the proxy's dictionary. The opening call
 * reaches the live view through the static Instance handle, which Awake sets, and Show then clones
 * the template row and lets SetGO fill each clone. A click stores the chosen group in the proxy
 * first and sends SWORNVIEW_OPEN after it, so whoever handles the notification finds the choice in
 * place.
 */
#include "features/sworn/legacy/SwornRelationShipView.h"

#include <algorithm>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/CellWidget.h"

using N = NotificationConstant;

void SwornRelationShipView::OpenSworbRelationshipView() {
    UIManager::ShowUIAsync(kPath, CanvasLayerOption::Overlay, true, true, false, [](BaseUIView&) {
        if (SwornRelationShipView* list = Instance.Get()) list->Show();
    });
}

void SwornRelationShipView::Awake() {
    BaseUIView::Awake();
    Instance = this;
    DeclareWidgets();
    GO_Relationship->GetGameObject().SetActive(false);
    for (host::Button* button : {Btn_Close, Btn_Mask})
        BindButton(button, host::Handle<SwornRelationShipView>(this),
                   &SwornRelationShipView::OnClickBtn_Close);
}

void SwornRelationShipView::Clear() {
    // A row that is already gone gives a null handle and is skipped.
    for (host::Handle<host::GameObject>& row : List_GO)
        if (host::GameObject* object = row.Get()) host::Engine::Destroy(*object);
    List_GO.clear();
}

void SwornRelationShipView::Show() {
    DeclareWidgets();
    Clear();
    const SwornProxy* model = SwornProxy::Current();
    // The old rows are already cleared here, so no model or no groups leaves an empty list.
    if (!model || model->Dic_GroupID_SwornData.empty()) return;
    host::GameObject& row = GO_Relationship->GetGameObject();
    // The template is active only while it is being copied.
    row.SetActive(true);
    for (const auto& [id, data] : model->Dic_GroupID_SwornData) {
        host::GameObject& copy = host::GameObject::Instantiate(row, &Grid->GetGameObject());
        SetGO(copy, data);
        List_GO.emplace_back(&copy);
    }
    row.SetActive(false);
}

void SwornRelationShipView::SetGO(host::GameObject& row, const SwornProxy::SwornData& data) {
    std::string name = data.name;
    // The stored name is split by bars; "A|B|C" is shown as "ABC".
    name.erase(std::remove(name.begin(), name.end(), '|'), name.end());
    WidgetOn<host::Text>(CellObject(row, "Text_Name")).text = host::RichText::Escape(name);
    // The handler captures the id by value, so it holds no reference into the dictionary, which
    // may change before the click.
    const std::int32_t id = data.id;
    BindButton(&WidgetOn<host::Button>(row), host::Handle<SwornRelationShipView>(this),
               [id](SwornRelationShipView& view) { view.OnClick_Btn(id); });
}

void SwornRelationShipView::OnClick_Btn(std::int32_t guildid) {
    SwornProxy* model = SwornProxy::Current();
    if (!model) return;
    const SwornProxy::SwornData* group = model->GetSwornData(guildid);
    // An id the model no longer knows stores an empty choice, and the notification still goes out.
    model->MData(group ? std::optional<SwornProxy::SwornData>(*group) : std::nullopt);
    NotifyFacade(N::SWORNVIEW_OPEN, std::int32_t{1});
}

void SwornRelationShipView::OnClickBtn_Close() { UIManager::HideUI(uiAssetName(), false, true); }
