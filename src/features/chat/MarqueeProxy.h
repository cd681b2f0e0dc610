#pragma once

#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The marquee texts of the server: each is shown by the horn bar with the system as sender.
class MarqueeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MarqueeProxy";
    MarqueeProxy();
    static MarqueeProxy* Current();

    // The sender shown for marquee texts.
    std::string name = "系统";

    // Raises "HORN_UI_SHOW" with (name, content, true).
    void ResposeMarqueemsg(const std::string& content);
    void Reset() override {}
};
