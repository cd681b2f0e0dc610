#pragma once

#include <any>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The place for data the server pushes outside the game protocol; no push channel exists, so it
// keeps nothing. The facade does not make one.
class PushProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "PushProxy";

    PushProxy();
    void Reset() override {}
    void ReceivePushDataFromServer(const std::any& data);
};
