#pragma once

#include <string>

#include "host/mvc/Notifier.h"

namespace host {

// A client-side model, registered with the facade under its name.
class Proxy : public Notifier {
public:
    static constexpr const char* kDefaultName = "Proxy";

    explicit Proxy(std::string name = kDefaultName) : name_(std::move(name)) {}

    const std::string& GetProxyName() const { return name_; }

    // Called by the facade right after the proxy is stored.
    virtual void OnRegister() {}
    // The data-initialisation hook the application runs once on every proxy; nothing by default.
    virtual void initData() {}

private:
    std::string name_;
};

}  // namespace host
