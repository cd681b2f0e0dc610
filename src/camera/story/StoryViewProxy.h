#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The cutscene screen's proxy: a per-login data model that holds nothing.
class StoryViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "StoryViewProxy";

    StoryViewProxy();
    void Reset() override {}
};
