#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/RequestValue.h"
#include "core/records/SendRequestPo.h"

// The raw request sender's rows, read from the built-in text "myText", and its one request.
class SendRequestViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SendRequestViewProxy";
    static constexpr const char* kTextResource = "myText";

    SendRequestViewProxy();
    static SendRequestViewProxy* Current();
    void Reset() override { SRPoList.clear(); }

    // Reads "myText" again into SRPoList and raises "UI_SENDREQUEST_DATA".
    void SetRequestDic();
    // The rows of a "name#number#notes,..." text.
    static std::vector<SendRequestPo> ParseRows(std::string_view text);
    // Id 0 is refused with "请填写协议号"; any other goes out with the values.
    void Request(std::int32_t id, const RequestList& values);

    std::vector<SendRequestPo> SRPoList;
};

#else

// Without the developer tools the row holds a proxy with no rows and no request.
class SendRequestViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SendRequestViewProxy";
    SendRequestViewProxy();
    void Reset() override {}
};

#endif
