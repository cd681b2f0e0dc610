#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The loading screen's proxy: a data model with no data.
class LoadingProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "LoadingProxy";
    LoadingProxy();
    void Reset() override {}
};
