#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/UserPersistentDataVO.h"
#include "core/model/IDataModel.h"
#include "features/circle/CircleVOs.h"
#include "host/mvc/Proxy.h"

// The client's gateway to the friend circle's web service: its base address (which the account
// login answer names), every form post to it and the reading of the answers, the object store's
// credentials and their refresh, and the callbacks that wait for an answer.
//
// Every post goes through one frame (Post): the base address joined to the path, the fields
// URL-encoded in the order given, the answer handed to its reader on the main thread, and a
// transport failure routed to SendFail. A reader that meets a malformed answer (CircleJson::Fault)
// is logged and changes nothing.
class CircleProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CircleProxy";
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Bytes = std::vector<std::uint8_t>;

    static inline std::string circleUrl;
    // May the circle and its object store be reached over plain http on this machine
    // ("auth.allowHttp"); off, only https.
    static inline bool allowHttp = false;
    // The last answer of the unread-notice check.
    static inline bool CircleNew = false;
    // The stored login record, read by GetServerID and kept until Reset.
    static inline std::optional<UserPersistentDataVO> persistentDataVo;

    // Whether answers about one role fill the player's fields (true) or another player's.
    bool getMyDataOrOtherData = true;

    CircleProxy();
    ~CircleProxy() override;
    // Forgets the cached login record only: the model, credentials and address stay.
    void Reset() override;
    static CircleProxy* Current();
    static void ResetForTests();

    // The address of the login answer: taken only when it is an absolute https address with a
    // host and no user part (plain http on this machine with allowHttp); otherwise the address
    // held stays and the refusal is logged. Returns whether it was taken.
    static bool SetCircleUrl(const std::string& url);
    // The service's address for a path: the base followed directly by the path.
    static std::string getCircleUrl(std::string_view httpName) { return circleUrl + std::string(httpName); }
    // The same, empty when the base is not a usable address.
    static std::string ServiceUrl(std::string_view httpName);
    // An https address, or with allowHttp an http one on the loopback interface; never one with a
    // user part.
    static bool UsableBase(const std::string& base);

    // The frame: posts the form to the path. `onAnswer` gets the body on the main thread; a
    // transport failure goes to SendFail. False (and nothing sent) without a usable address or a
    // request component.
    static bool Post(std::string_view path, Form form, std::function<void(const std::string& body)> onAnswer);

    // The callbacks that wait for one answer each, in the order the failure routing completes them.
    // A new request of a kind takes the kind's slot from an earlier one, whose answer is then
    // dropped; an answer completes only the request that holds the slot.
    enum class Pending { getCommentSuc, returnNewwestSay, returnSign, comSuc };
    static constexpr std::size_t kPendingKinds = 4;
    // Takes the kind's slot for a new request; `onFail` completes its callback with no answer.
    static std::uint64_t Arm(Pending kind, std::function<void()> onFail);
    // Whether the request still holds the kind's slot; when it does the slot is freed.
    static bool Take(Pending kind, std::uint64_t ticket);
    static bool IsPending(Pending kind);
    static bool Holds(Pending kind, std::uint64_t ticket);
    // A transport failure of any circle post: completes the first pending callback, in the
    // order of Pending, with no answer, and leaves the others waiting.
    static void SendFail();

    // A post whose answer completes a pending callback of `kind`: `read` turns the body into the
    // callback's value (throwing CircleJson::Fault for a malformed one, which leaves the callback
    // waiting); failures reach the callback through SendFail as none. Without a usable address
    // the callback gets none at once.
    template <class Value>
    static void PostPending(Pending kind, std::string_view path, Form form,
                            std::function<Value(const std::string& body)> read,
                            std::function<void(std::optional<Value>)> callback);

    // The credentials of the object store: 1 upload, 2 download.
    static void SendGetAliyunToken(std::int32_t type);
    static void GetAliyunTokenSuc(const std::string& body);
    // The per-frame check: 25 minutes after the last credential answer, both are asked again once.
    static void UpdateTime();
    static constexpr std::int64_t kRefreshMs = 25 * 60 * 1000;
    // Whether a refresh was sent and not answered yet; the server time of the last credential answer.
    static inline bool Send = false;
    // Whether both sets of the store's credentials are held.
    static bool BothCredentialsHeld();
    static inline std::int64_t lastTime = 0;

    // The unread-notice check: "true" marks new notices and raises "CIRCLE_NEW".
    static void SendGetCircleNewMessage(std::int64_t roleId, std::int32_t serverId);
    static void newMessageSuc(const std::string& body);

    // The server of the stored login record, read once until Reset.
    static std::int32_t GetServerID();
    // A new GUID as text, the name of an object in the store.
    static std::string GetGuid();
    // gzip: whole input in, whole output out; DecomPress throws std::runtime_error for a malformed
    // input or one that grows past kMaxDecompressed.
    static constexpr std::size_t kMaxDecompressed = 16u << 20;
    static Bytes press(const Bytes& inputBytes);
    static Bytes DecomPress(const Bytes& inputBytes);
    // The zodiac sign of a month and day given as decimal text.
    static std::string CheckConstell(const std::string& mon, const std::string& days);
    // The object key lookup: the callback gets the raw body.
    static void SendGetAliyunUrl(const std::string& guid, std::function<void(const std::string&)> callback);

    // The two queries of another player's preview. The callback receives the answer's record, or
    // none when the query failed.
    using SignCallback = std::function<void(std::optional<SignInfoVO>)>;
    using SayCallback = std::function<void(std::optional<CircleContentVO>)>;
    static void SendGetSignWords(std::int64_t roleId, const std::string& serverId, SignCallback callback);
    static void getNewestSayByID(const SendGetNewestSayByIDRequestVO& request, SayCallback callback);

    // The sworn group's photo; the group id travels as "roleId". The callback runs for an answer
    // only.
    using PhotoAddrCallback = std::function<void(const std::string& photoAddr)>;
    using UploadCallback = std::function<void(bool success)>;
    static void SendGetPhotoSwornInfo(std::int32_t groupId, const std::string& serverId,
                                      PhotoAddrCallback callback);
    static void SendUploadPhotoSworn(std::int32_t groupId, const std::string& serverId,
                                     const std::string& photo, UploadCallback callback);

    // The kinds whose callback waits for an answer, in the failure routing's order.
    static std::vector<std::string> PendingNames();

private:
    // Free while the ticket is 0 (value-initialised).
    struct Slot {
        std::uint64_t ticket;
        std::function<void()> onFail;
    };
    static inline std::array<Slot, kPendingKinds> pending_{};
    static inline std::uint64_t nextTicket_ = 0;
    // Logs a malformed answer; true when `read` went through.
    static bool Handled(std::string_view path, const std::function<void()>& read);
};

template <class Value>
void CircleProxy::PostPending(Pending kind, std::string_view path, Form form,
                              std::function<Value(const std::string& body)> read,
                              std::function<void(std::optional<Value>)> callback) {
    if (ServiceUrl(path).empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    const std::uint64_t ticket = Arm(kind, [callback] {
        if (callback) callback(std::nullopt);
    });
    const std::string name(path);
    const bool sent =
        Post(path, std::move(form), [kind, ticket, name, read, callback](const std::string& body) {
            // A superseded request's answer, or one whose callback a failure completed, is dropped.
            if (!Holds(kind, ticket)) return;
            std::optional<Value> value;
            if (!Handled(name, [&] { value = read(body); })) return;
            if (Take(kind, ticket) && callback) callback(std::move(value));
        });
    if (!sent && Take(kind, ticket) && callback) callback(std::nullopt);
}
