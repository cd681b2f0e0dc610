/*
 * Posts forms to the circle's web service and routes each answer or transport failure back to the
 * code that waits for it. Requests build a form and call Post, which checks the held base address
 * through ServiceUrl; bodies read under Handled are logged instead of thrown when malformed.
 * Requests with a pending callback also hold a numbered slot, which ties an answer to the newest
 * request of its kind. Credential answers fill AliCloudOSS and start the per-frame UpdateTime
 * check, which later asks for new ones. The address, slots and refresh state are static, so they
 * are shared by the whole process and outlive a proxy instance.
 */
#include "features/circle/service/CircleProxy.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <span>

#include "account/UserPersistentData.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "core/loop/MainLoop.h"
#include "core/model/DataModelManager.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleAnswers.h"
#include "features/circle/service/CircleJson.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/system/Guid.h"
#include "host/system/Gzip.h"

namespace {

// Initialised at program start for its side effect: it hands ResetForTests to TestReset. The value
// itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kCircleProxyResetFiled = TestReset::File(&CircleProxy::ResetForTests);

// The refresh's per-frame entry: one for the process, so registering it twice changes nothing.
const MainLoop::LoopTarget& RefreshTarget() {
    // Built on the first call and then reused, so the IsRegistered check and the registration are
    // given the same object.
    static const MainLoop::LoopTarget target = [] {
        MainLoop::LoopTarget t;
        t.target = &CircleProxy::lastTime;
        t.call = [] { CircleProxy::UpdateTime(); };
        return t;
    }();
    return target;
}

std::size_t Index(CircleProxy::Pending kind) { return static_cast<std::size_t>(kind); }

// The part of an absolute address between "//" and the path.
std::string_view Authority(std::string_view url, std::size_t schemeEnd) {
    const std::string_view rest = url.substr(schemeEnd);
    return rest.substr(0, rest.find_first_of("/?#"));
}

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 as an address, not a name that merely starts like one.
    int dots = 0;
    for (const char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3 && host.rfind("127.", 0) == 0;
}

// The host of an authority without its port ("[::1]" keeps its brackets).
std::string_view HostOf(std::string_view authority) {
    // Brackets are handled first because an IPv6 address contains colons itself: "[::1]:8080"
    // gives "[::1]", while "localhost:8080" is cut at its first colon. An unclosed bracket gives
    // an empty host, which UsableBase refuses.
    if (authority.rfind('[', 0) == 0) {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

CircleProxy::CircleProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

CircleProxy::~CircleProxy() = default;

// The next GetServerID call reads the login record afresh.
void CircleProxy::Reset() { persistentDataVo.reset(); }

CircleProxy* CircleProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<CircleProxy>() : nullptr;
}

// Puts the static state back to its starting values. Pending callbacks are dropped without being
// called, and the fields of a proxy instance are not touched.
void CircleProxy::ResetForTests() {
    circleUrl.clear();
    allowHttp = false;
    CircleNew = false;
    persistentDataVo.reset();
    Send = false;
    lastTime = 0;
    pending_ = {};
    nextTicket_ = 0;
}

bool CircleProxy::UsableBase(const std::string& base) {
    // Refuses control characters and spaces anywhere in the address. The cast matters where char
    // is signed: bytes from 0x80 up would be negative there and be refused as well.
    for (const char c : base)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    // The scheme is compared in lower case only, and an empty base fails here because it has
    // neither prefix.
    const bool secure = base.rfind("https://", 0) == 0;
    const bool plain = !secure && base.rfind("http://", 0) == 0;
    if (!secure && !plain) return false;
    const std::string_view authority = Authority(base, secure ? 8 : 7);
    // A user part would let the address name another host than it seems to.
    if (authority.find('@') != std::string_view::npos) return false;
    const std::string_view host = HostOf(authority);
    if (host.empty()) return false;
    // https accepts any host that got this far; http needs both the switch and a loopback host.
    return secure || (allowHttp && IsLoopbackHost(host));
}

bool CircleProxy::SetCircleUrl(const std::string& url) {
    if (UsableBase(url)) {
        // Compared before the assignment, so that a login naming the same address again adds no
        // user line.
        if (url != circleUrl) host::UserLines::Say("circle: base address " + url);
        circleUrl = url;
        return true;
    }
    DebugUtil::log("circle: the login answer's address '" + url + "' is not usable; the held address stays",
                   DebugUtil::WARNING);
    return false;
}

// The base is tested on each call, not only when it is set, because circleUrl and allowHttp are
// public and can change in between.
std::string CircleProxy::ServiceUrl(std::string_view httpName) {
    return UsableBase(circleUrl) ? getCircleUrl(httpName) : std::string();
}

// When it returns false, neither onAnswer nor SendFail has run, so a caller with a waiting
// callback must complete it itself, as PostPending does.
bool CircleProxy::Post(std::string_view path, Form form,
                       std::function<void(const std::string& body)> onAnswer) {
    HttpUtility* http = HttpUtility::Instance();
    const std::string url = ServiceUrl(path);
    if (url.empty() || !http) {
        DebugUtil::log("circle: no usable service address for '" + std::string(path) + "'",
                       DebugUtil::WARNING);
        return false;
    }
    http->sendHttpPostRequest(
        url, std::move(form),
        [onAnswer = std::move(onAnswer)](const std::string& body) {
            if (onAnswer) onAnswer(body);
        },
        [](const std::string&) { SendFail(); });
    return true;
}

// Catches any std::exception, not only CircleJson::Fault. It undoes nothing: what `read` wrote
// before the throw stays, so a reader should gather values in locals and store them after success.
bool CircleProxy::Handled(std::string_view path, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& fault) {
        // The fault names what was missing, never a value of the answer.
        DebugUtil::log("circle: the answer of '" + std::string(path) + "' is malformed: " + fault.what(),
                       DebugUtil::WARNING);
        return false;
    }
}

// Pending callbacks

std::uint64_t CircleProxy::Arm(Pending kind, std::function<void()> onFail) {
    Slot& slot = pending_[Index(kind)];
    // Counting up before use makes the first ticket 1, which leaves 0 to mark a free slot. If a
    // request with ticket 5 waits and a new one of its kind gets 6, Holds is false for 5 from then
    // on.
    slot.ticket = ++nextTicket_;
    slot.onFail = std::move(onFail);
    return slot.ticket;
}

bool CircleProxy::Holds(Pending kind, std::uint64_t ticket) {
    // Without the zero test, ticket 0 would match a free slot.
    return ticket != 0 && pending_[Index(kind)].ticket == ticket;
}

// Succeeds once per ticket, because freeing the slot sets its ticket to 0. PostPending calls the
// callback only after a successful Take, so an answer cannot complete a request twice.
bool CircleProxy::Take(Pending kind, std::uint64_t ticket) {
    if (!Holds(kind, ticket)) return false;
    pending_[Index(kind)] = {};
    return true;
}

bool CircleProxy::IsPending(Pending kind) { return pending_[Index(kind)].ticket != 0; }

void CircleProxy::SendFail() {
    for (Slot& slot : pending_) {
        // Free slots are passed over; when nothing is pending, the failure ends here without a
        // call.
        if (slot.ticket == 0) continue;
        // Freed before the call, so that a callback that asks again takes the slot anew.
        std::function<void()> fail = std::move(slot.onFail);
        slot = {};
        if (fail) fail();
        return;
    }
}

// Credentials

void CircleProxy::SendGetAliyunToken(std::int32_t type) {
    // The reader is not told which type was asked for; it takes the type from the answer.
    Post("getToken", {{"type", std::to_string(type)}},
         [](const std::string& body) { GetAliyunTokenSuc(body); });
}

void CircleProxy::GetAliyunTokenSuc(const std::string& body) {
    // A blank body is dropped without a log line and leaves the held credentials and the refresh
    // state as they were.
    if (CircleJson::Blank(body)) return;
    struct Answer {
        bool upload = false;
        std::string endpoint, keyId, keySecret, token, bucket;
    } answer;
    // All or nothing: no half set of credentials is kept.
    const bool read = Handled("getToken", [&] {
        const nlohmann::json object = CircleJson::Object(body);
        // Compared in text form, so the number 1 and the string "1" both mean upload. Any other
        // value is stored as the download set.
        answer.upload = CircleJson::Text(object, "type") == "1";
        answer.endpoint = CircleJson::Text(object, "endpoint");
        answer.keyId = CircleJson::Text(object, "accessKeyId");
        answer.keySecret = CircleJson::Text(object, "accessKeySecret");
        answer.token = CircleJson::Text(object, "token");
        answer.bucket = CircleJson::Text(object, "bucketName");
    });
    if (!read) return;
    // Noted before the fields change, so that the user line at the end appears only when this
    // answer completes the pair, not on later refreshes.
    const bool heldBefore = BothCredentialsHeld();
    AliCloudOSS::endpoint = answer.endpoint;
    // Either of the two answers ends the waiting state and restarts the interval.
    Send = false;
    lastTime = GameApp::getServerTime();
    // The check enters the loop with the first readable answer, so UpdateTime does not run from
    // the loop before credentials have been received.
    if (!MainLoop::IsRegistered(RefreshTarget())) MainLoop::RegisterLoopTarget(RefreshTarget());
    // Endpoint and bucket are shared by both sets, so the later answer's values stand for upload
    // and download alike.
    AliCloudOSS::bucketName = answer.bucket;
    if (answer.upload) {
        AliCloudOSS::accessKeyIdUpload = host::Secret(std::move(answer.keyId));
        AliCloudOSS::accessKeySecretUpload = host::Secret(std::move(answer.keySecret));
        AliCloudOSS::securityTokenUpload = host::Secret(std::move(answer.token));
        // Called after the endpoint, bucket and the three upload secrets are stored, so the client
        // is set up from the new values.
        AliCloudOSS::Instance().initClientUpload();
    } else {
        AliCloudOSS::accessKeyIdDownload = host::Secret(std::move(answer.keyId));
        AliCloudOSS::accessKeySecretDownload = host::Secret(std::move(answer.keySecret));
        AliCloudOSS::securityTokenDownload = host::Secret(std::move(answer.token));
        AliCloudOSS::Instance().initClientDownload();
    }
    if (!heldBefore && BothCredentialsHeld()) host::UserLines::Say("circle: credentials 1 and 2 held");
}

bool CircleProxy::BothCredentialsHeld() {
    return !AliCloudOSS::accessKeyIdUpload.empty() && !AliCloudOSS::accessKeySecretUpload.empty() &&
           !AliCloudOSS::securityTokenUpload.empty() && !AliCloudOSS::accessKeyIdDownload.empty() &&
           !AliCloudOSS::accessKeySecretDownload.empty() && !AliCloudOSS::securityTokenDownload.empty();
}

void CircleProxy::UpdateTime() {
    // The absolute difference also counts a server clock that moved backwards. At 1499999 ms
    // nothing is sent; at 1500000 ms, which is 25 minutes, both sets are asked for.
    const std::int64_t since = std::llabs(GameApp::getServerTime() - lastTime);
    if (since < kRefreshMs || Send) return;
    // Set before the posts, because the answer's reader clears it; while it is set, the following
    // frames send nothing.
    Send = true;
    SendGetAliyunToken(1);
    SendGetAliyunToken(2);
}

// Unread notices

void CircleProxy::SendGetCircleNewMessage(std::int64_t roleId, std::int32_t serverId) {
    Post("getNoLookedNotice", {{"roleId", std::to_string(roleId)}, {"serverId", std::to_string(serverId)}},
         [](const std::string& body) { newMessageSuc(body); });
}

void CircleProxy::newMessageSuc(const std::string& body) {
    // The body must be exactly "true"; "True" or added white space counts as no news. Any other
    // answer also clears a mark set earlier.
    CircleNew = body == "true";
    if (!CircleNew) return;
    host::UserLines::Say("circle: unread notices");
    NotifyFacade(NotificationConstant::CIRCLE_NEW);
}

// Small services

std::int32_t CircleProxy::GetServerID() {
    // A lookup that finds no record is not remembered: the call returns 0 and the next one looks
    // again.
    if (!persistentDataVo) persistentDataVo = UserPersistentData::Get();
    return persistentDataVo ? persistentDataVo->newServerId : 0;
}

std::string CircleProxy::GetGuid() { return host::Guid::NewText(); }

CircleProxy::Bytes CircleProxy::press(const Bytes& inputBytes) {
    DebugUtil::log("压缩前长度=" + std::to_string(inputBytes.size()), DebugUtil::ERROR);
    Bytes out = host::Gzip::Compress(inputBytes);
    DebugUtil::log("压缩后长度=" + std::to_string(out.size()), DebugUtil::ERROR);
    return out;
}

CircleProxy::Bytes CircleProxy::DecomPress(const Bytes& inputBytes) {
    DebugUtil::log("解压缩前长度=" + std::to_string(inputBytes.size()), DebugUtil::ERROR);
    // The limit of 16777216 bytes bounds the output, since a small gzip input can expand to a very
    // large one. When Decompress throws, the second log line is not written.
    Bytes out = host::Gzip::Decompress(inputBytes, kMaxDecompressed);
    DebugUtil::log("解压缩后长度=" + std::to_string(out.size()), DebugUtil::ERROR);
    return out;
}

void CircleProxy::SendGetAliyunUrl(const std::string& guid,
                                   std::function<void(const std::string&)> callback) {
    // This request takes no pending slot, so a transport failure does not reach the callback. The
    // body is passed on unparsed, even when it is empty.
    Post("getFileUrl", {{"key", guid}}, [callback = std::move(callback)](const std::string& body) {
        if (callback) callback(body);
    });
}

// The sworn group photo

void CircleProxy::SendGetPhotoSwornInfo(std::int32_t groupId, const std::string& serverId,
                                        PhotoAddrCallback callback) {
    Post("getPhotoSwornInfo", {{"roleId", std::to_string(groupId)}, {"serverId", serverId}},
         [callback](const std::string& body) {
             // An answer that is no JSON object is no answer: the photo stays as it is.
             if (auto addr = CircleAnswers::ReadPhotoAddr(body); addr && callback) callback(*addr);
         });
}

void CircleProxy::SendUploadPhotoSworn(std::int32_t groupId, const std::string& serverId,
                                       const std::string& photo, UploadCallback callback) {
    Post("uploadPhotoSworn", {{"roleId", std::to_string(groupId)}, {"serverId", serverId}, {"photo", photo}},
         [callback](const std::string& body) {
             // Unlike the photo query, this callback runs for every answer that arrives, with
             // false when the reader finds no success.
             if (callback) callback(CircleAnswers::ReadUploadSuccess(body));
         });
}

// The player menu's preview

void CircleProxy::SendGetSignWords(std::int64_t roleId, const std::string& serverId, SignCallback callback) {
    Form form{{"roleId", std::to_string(roleId)}, {"serverId", serverId}};
    // Nobody waits: the answer becomes the player's or the other player's signature.
    if (!callback) {
        // The form is moved in one branch only, so the return is needed before the second use
        // below.
        PostCircle("getSignInfo", std::move(form), &CircleProxy::GetSignSuc);
        return;
    }
    // The value type is spelled out because it cannot be deduced from a plain function pointer and
    // a callback passed as std::function parameters.
    PostPending<SignInfoVO>(Pending::returnSign, "getSignInfo", std::move(form), &ReadSignInfo, std::move(callback));
}

void CircleProxy::getNewestSayByID(const SendGetNewestSayByIDRequestVO& request, SayCallback callback) {
    // An empty callback is allowed here: PostPending still takes the slot and reads the answer,
    // but calls nobody.
    PostPending<CircleContentVO>(Pending::returnNewwestSay, "getRoleLastSay",
                                 {{"roleId", std::to_string(request.roleId)}, {"serverId", request.serverId}},
                                 &GetNewestSayContent, std::move(callback));
}

std::vector<std::string> CircleProxy::PendingNames() {
    // Indexed by the slot number, so the names must keep the order of Pending. A new kind needs an
    // entry here, in the enum and in kPendingKinds.
    static constexpr const char* kNames[] = {"getCommentSuc", "returnNewwestSay", "returnSign", "comSuc"};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kPendingKinds; ++i)
        if (pending_[i].ticket != 0) names.emplace_back(kNames[i]);
    return names;
}
