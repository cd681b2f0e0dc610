#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// A per-login data model that holds nothing.
class ChatMsgProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ChatMsgProxy";
    ChatMsgProxy();
    void Reset() override {}
};
