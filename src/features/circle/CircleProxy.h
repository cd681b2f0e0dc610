#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "features/circle/CircleVOs.h"
#include "features/circle/PersonalInfoVO.h"

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The friend circle's proxy, as far as the login road and the operation menu's preview use it:
// the base address of the circle's web service, which the account login answer gives, and the
// signature and latest-post queries.
class CircleProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CircleProxy";

    static inline std::string circleUrl;
    // May the circle and its object store be reached over plain http on this machine
    // ("auth.allowHttp"); off, only https.
    static inline bool allowHttp = false;

    CircleProxy();
    void Reset() override {}

    static void ResetForTests() {
        circleUrl.clear();
        allowHttp = false;
    }

    // The two queries of another player's preview, as form posts to the circle service. The
    // callback receives the answer's record, or none when the query failed.
    using SignCallback = std::function<void(std::optional<SignInfoVO>)>;
    using SayCallback = std::function<void(std::optional<CircleContentVO>)>;
    static void SendGetSignWords(std::int64_t roleId, const std::string& serverId, SignCallback callback);
    static void getNewestSayByID(const SendGetNewestSayByIDRequestVO& request, SayCallback callback);
    // The service's address for a call; empty when the base is not a usable address.
    static std::string ServiceUrl(const char* call);
    // An https address, or with allowHttp an http one on the loopback interface.
    static bool UsableBase(const std::string& base);

    // A new GUID as text, the name of an object in the store.
    static std::string GetGuid();

    // The sworn group's photo, as form posts to the circle service; the group id travels as
    // "roleId". The callback runs for an answer only: a failed request is dropped.
    using PhotoAddrCallback = std::function<void(const std::string& photoAddr)>;
    using UploadCallback = std::function<void(bool success)>;
    static void SendGetPhotoSwornInfo(std::int32_t groupId, const std::string& serverId,
                                      PhotoAddrCallback callback);
    static void SendUploadPhotoSworn(std::int32_t groupId, const std::string& serverId,
                                     const std::string& photo, UploadCallback callback);

    // The player's personal information, empty until a card arrives.
    PersonalInfoVO personalInfoVo;
};
