#pragma once

#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The friend circle's proxy, as far as the login road uses it: the base address of the circle's
// web service, which the account login answer gives.
class CircleProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CircleProxy";

    static inline std::string circleUrl;

    CircleProxy();
    void Reset() override {}

    static void ResetForTests() { circleUrl.clear(); }
};
