#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "features/circle/CircleVOs.h"

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The friend circle's proxy, as far as the login road and the operation menu's preview use it:
// the base address of the circle's web service, which the account login answer gives, and the
// signature and latest-post queries.
class CircleProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CircleProxy";

    static inline std::string circleUrl;

    CircleProxy();
    void Reset() override {}

    static void ResetForTests() { circleUrl.clear(); }

    // The two queries of another player's preview, as form posts to the circle service. The
    // callback receives the answer's record, or none when the query failed.
    using SignCallback = std::function<void(std::optional<SignInfoVO>)>;
    using SayCallback = std::function<void(std::optional<CircleContentVO>)>;
    static void SendGetSignWords(std::int64_t roleId, const std::string& serverId, SignCallback callback);
    static void getNewestSayByID(const SendGetNewestSayByIDRequestVO& request, SayCallback callback);
    // The service's address for a call; empty when the base is no http(s) address.
    static std::string ServiceUrl(const char* call);
};
