/*
 * Passes marquee texts on as a notification, so the decoder that calls it needs no knowledge of
 * the view that shows them.
 */
#include "features/chat/MarqueeProxy.h"

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/records/IdValueVO.h"
#include "features/chat/ChatMsgProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

ChatMsgProxy::ChatMsgProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MarqueeProxy::MarqueeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MarqueeProxy* MarqueeProxy::Current() { return host::Registered<MarqueeProxy>(); }

void MarqueeProxy::ResposeMarqueemsg(const std::string& content) {
    // The public name field is read on each call, so a changed name applies from the next text.
    SendNotification(NotificationConstant::HORN_UI_SHOW,
                     IdValueVO<std::string, std::string, bool>(name, content, true));
}
