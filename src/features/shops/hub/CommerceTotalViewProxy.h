#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The trade hub's model. The hub reads nothing of it: its pages keep their own models.
class CommerceTotalViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CommerceTotalViewProxy";

    CommerceTotalViewProxy();

    bool m_BInit = true;

    void Reset() override {}
};
