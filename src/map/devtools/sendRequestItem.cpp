#include "map/devtools/sendRequestItem.h"

#if CLIENT_DEV_TOOLS

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"

host::GameObject& sendRequestItem::Make(host::GameObject& parent) {
    host::GameObject& cell = host::GameObject::Create("sendRequestItem", &parent);
    cell.AddComponent<host::RectTransform>();
    host::GameObject& button = host::GameObject::Create("monsterBtn", &cell);
    host::Template::AddWidget(button, "Button");
    host::GameObject& name = host::GameObject::Create("nameText", &button);
    host::Template::AddWidget(name, "Text");
    sendRequestItem& item = cell.AddComponent<sendRequestItem>();
    item.monsterBtn = button.GetComponent<host::Button>();
    item.nameText = name.GetComponent<host::Text>();
    host::Handle<sendRequestItem> self(&item);
    BindClick(item.monsterBtn, self, [](sendRequestItem& shown) {
        if (!shown.requestID.empty())
            NotifyFacade(NotificationConstant::UI_SENDREQUEST_SETINPUTREQUEST, shown.requestID);
    });
    return cell;
}

void sendRequestItem::ScrollCellContent(std::int32_t, const std::shared_ptr<void>& record) {
    if (!record) {
        requestID.clear();
        return;
    }
    sRPo = *static_cast<const SendRequestPo*>(record.get());
    requestID = sRPo.AgreementNum;
    if (host::Text* text = nameText.Get())
        text->text = sRPo.AgreementNum + " " + sRPo.AgreementName + " " + sRPo.AgreementNotes;
}

#endif
