#include "features/chat/MarqueeProxy.h"

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/records/IdValueVO.h"
#include "features/chat/ChatMsgProxy.h"
#include "host/mvc/Facade.h"

ChatMsgProxy::ChatMsgProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MarqueeProxy::MarqueeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MarqueeProxy* MarqueeProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<MarqueeProxy>() : nullptr;
}

void MarqueeProxy::ResposeMarqueemsg(const std::string& content) {
    SendNotification(NotificationConstant::HORN_UI_SHOW,
                     IdValueVO<std::string, std::string, bool>(name, content, true));
}
