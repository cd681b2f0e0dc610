#pragma once
// A stand-in for the marriage model until it lands on this branch; the merge replaces it.
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Proxy.h"
class MarryProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "MarryProxy";
    MarryProxy() : host::Proxy(NAME) {}
    static MarryProxy* Current() { return host::Registered<MarryProxy>(); }
    void FindNpcYueLao() {}
};
