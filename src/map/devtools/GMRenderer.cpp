/*
 * Builds one reusable row of the search list and refills it as the list scrolls. Make assembles
 * the objects and wires the click once; ScrollCellContent later swaps the record that this click
 * reports.
 */
#include "map/devtools/GMRenderer.h"

#if CLIENT_DEV_TOOLS

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"

host::GameObject& GMRenderer::Make(host::GameObject& parent) {
    host::GameObject& cell = host::GameObject::Create("GMRenderer", &parent);
    cell.AddComponent<host::RectTransform>();
    host::GameObject& button = host::GameObject::Create("btn", &cell);
    host::Template::AddWidget(button, "Button");
    host::GameObject& name = host::GameObject::Create("nameText", &button);
    host::Template::AddWidget(name, "Text");
    GMRenderer& renderer = cell.AddComponent<GMRenderer>();
    renderer.btn = button.GetComponent<host::Button>();
    renderer.nameText = name.GetComponent<host::Text>();
    host::Handle<GMRenderer> self(&renderer);
    // The click reads the record at click time, so one binding serves whichever record the row is
    // showing by then.
    BindClick(renderer.btn, self, [](GMRenderer& shown) {
        if (shown.hasRecord) NotifyFacade(NotificationConstant::SELECT_GM_ITEM, shown.po.id);
    });
    return cell;
}

void GMRenderer::ScrollCellContent(std::int32_t, const std::shared_ptr<void>& record) {
    // Set before the early return, so a row given a null record stops answering clicks although po
    // and the text keep their last values.
    hasRecord = record != nullptr;
    if (!record) return;
    po = *static_cast<const GMRecord*>(record.get());
    if (host::Text* text = nameText.Get())
        text->text = GMProxy::getWholeName(po, po.type == GMView::LIST_TYPE::ITEM);
}

#endif
