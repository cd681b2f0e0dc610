/*
 * Makes up one channel login as a store SDK would answer it, and registers the matching proof with
 * the auth service so that the login will be accepted. A table holds a row for each platform, with
 * functions that turn the same Login values into the SDK's answer text, the uid and the expected
 * auth-info fields. For picks the row, creates the values and fills a BridgeScript; Text then lays
 * it out as tab-separated lines and Write stores them in a file. Answer text and fields must be
 * drawn from the same Login, or the service would refuse what the client sends.
 */
#include "realm/login/BridgeScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include <openssl/evp.h>

#include "realm/login/AuthService.h"
#include "realm/login/LoginDesk.h"

namespace realm {

namespace {

using Fields = std::map<std::string, std::string>;

// The values of one fresh channel login, as the scripted SDK answers it.
struct Login {
    std::string platform;
    std::string channelId;  // the build's channelId, its auth-info "channelKey"
    // Either "demo" or the auth channel's name with "_demo" after it, as set in BridgeScript::For.
    std::string user;
    std::string token;  // the proof
    // Unix time in whole seconds, written as decimal text.
    std::string time;
    std::string imei;
};

// Gives 32 upper-case hex digits, or an empty string if the digest cannot be computed.
std::string UpperMd5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // The high half of the byte comes first, so 0xA7 becomes "A7".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

// The parameter type turns the callers' nested braces into an ordered object, so the keys come out
// in the order written, on a single line.
std::string Json(const nlohmann::ordered_json& object) { return object.dump(); }

// One store channel the Android side carries: how its SDK answers a login, which uid the auth
// service gives that login, and the auth-info keys (beside "token", the proof) that the channel's
// build fills from it. Where a build may post one of several records, each is listed.
struct ChannelProof {
    // The name BridgeScript::For looks a row up by; it is unique in the table, while several rows
    // share one auth channel.
    std::string_view platform;
    // The channel name the proof is registered under, which must equal the "channel" the client
    // posts.
    std::string_view authChannel;
    std::string_view channelId;
    std::array<std::string_view, 2> loginMethods;  // the second may be empty
    std::string_view callback;
    // Builds the SDK's answer to a login. The order of its parts differs by channel, so each row
    // names its own function.
    std::string (*text)(const Login&);
    std::string (*uid)(const Login&);
    // Each map returned becomes one accepted proof with the same token and uid; posting fields
    // that fit any one of them is enough.
    std::vector<Fields> (*fields)(const Login&);
};

// The channel id keeps builds apart that share the user "demo": quarnel_android gives
// "quarnel_android_demo", taptap_quarn_android gives "taptap_quarn_android_demo".
std::string QuarnelUid(const Login& l) { return l.channelId + "_" + l.user; }
// The other channels' user id; where the record names no user (or only the token), the service
// knows the account by its proof and answers the same id.
std::string UserUid(const Login& l) { return l.user; }

// A leading 1, then user, token and time, as in "1|demo|TOKEN|1700000000".
std::string QuarnelText(const Login& l) { return "1|" + l.user + "|" + l.token + "|" + l.time; }
// Here iuid and uid are the prefixed id, while accName and the hashed pwd use the bare user name.
// The channel id is expected twice, as channelKey and as channel_code.
std::vector<Fields> QuarnelFields(const Login& l) {
    const std::string uid = QuarnelUid(l);
    return {{{"iuid", uid},
             {"pwd", UpperMd5(l.user)},
             {"accName", l.user},
             {"channelKey", l.channelId},
             {"deviceId", l.imei},
             {"uid", uid},
             {"channel_code", l.channelId},
             {"ts", l.time}}};
}

// The first field, a user id, and the token: Xiaomi's uid|session, DuoKu's and MZ's uid|token.
std::string UserTokenText(const Login& l) { return l.user + "|" + l.token; }
// Unlike the quarnel builds, the channel_code is a fixed name and not the channel id, and the uid
// is the plain user.
std::vector<Fields> XiaoMiFields(const Login& l) {
    return {{{"iuid", l.user},
             {"pwd", UpperMd5(l.user)},
             {"accName", l.user},
             {"channelKey", l.channelId},
             {"uid", l.user},
             {"channel_code", "miGame"}}};
}
std::vector<Fields> DuoKuFields(const Login& l) {
    return {{{"iuid", l.user}, {"channelKey", l.channelId}, {"uid", l.user}, {"channel_code", "bDGame"}}};
}
// Only these two keys are compared; whatever else the build posts is not looked at.
std::vector<Fields> MZFields(const Login& l) { return {{{"iuid", l.user}, {"channelKey", l.channelId}}}; }

// Tencent: a JSON answer; the record carries the login type of the account kind chosen.
std::string YsdkText(const Login& l) {
    // The accessToken is the proof that gets registered. The payToken and pfKey are merely derived
    // from the token and the time to give them a value.
    return Json({{"openId", l.user},
                 {"accessToken", l.token},
                 {"payToken", "pay-" + l.token},
                 {"pf", "desktop_m_qq-2002-android"},
                 {"pfKey", "pfkey-" + l.time}});
}
// The row has two login methods, so a record is accepted for each type, "1" and "2", both with the
// same token and user.
std::vector<Fields> YsdkFields(const Login& l) {
    std::vector<Fields> kinds;
    for (const char* type : {"1", "2"})
        kinds.push_back({{"iuid", l.user}, {"channelKey", l.channelId}, {"type", type}, {"isDebug", "1"}});
    return kinds;
}

// Huawei: auth flag, player id, player name, level, auth signature, time stamp.
constexpr const char* kHuaweiName = "华山剑客";
// Name and level are constants because they appear both in the SDK's answer and in the expected
// fields, and the two must agree.
constexpr const char* kHuaweiLevel = "30";
// The token stands fifth, in the place of the signature, and the user fills the place of the
// player id.
std::string HuaweiText(const Login& l) {
    return std::string("1|") + l.user + "|" + kHuaweiName + "|" + kHuaweiLevel + "|" + l.token + "|" + l.time;
}
// The user is expected under three keys: iuid, uid and playerId. The token is missing here because
// the auth service compares it on its own.
std::vector<Fields> HuaweiFields(const Login& l) {
    return {{{"iuid", l.user},
             {"accName", kHuaweiName},
             {"channelKey", l.channelId},
             {"uid", l.user},
             {"channel_code", "huawei"},
             {"ts", l.time},
             {"playerId", l.user},
             {"playerLevel", kHuaweiLevel}}};
}

// The token comes first here, the reverse of UserTokenText.
std::string OppoText(const Login& l) { return l.token + "|" + l.user; }
std::vector<Fields> OppoFields(const Login& l) {
    return {{{"iuid", l.user}, {"channelKey", l.channelId}, {"uid", l.user}, {"channel_code", "oppo"}}};
}

// Vivo: user name, open id, auth token.
constexpr const char* kVivoName = "vivo玩家";
// The name is made a std::string first, since two C strings cannot be joined with +.
std::string VivoText(const Login& l) { return std::string(kVivoName) + "|" + l.user + "|" + l.token; }
// The hash is taken from the user id, not from the display name in accName.
std::vector<Fields> VivoFields(const Login& l) {
    return {{{"iuid", l.user},
             {"pwd", UpperMd5(l.user)},
             {"accName", kVivoName},
             {"channelKey", l.channelId},
             {"uid", l.user},
             {"channel_code", "vivo"}}};
}

// The answer names no user at all, so the service finds the uid by the token alone.
std::string TokenText(const Login& l) { return l.token; }
// With no user in the answer, the channel id is the one field that can be required.
std::vector<Fields> TokenFields(const Login& l) { return {{{"channelKey", l.channelId}}}; }

// Lenovo's record is the token throughout.
std::vector<Fields> LenovoFields(const Login& l) {
    // The token stands in for the user in iuid, uid, accName and the hashed pwd. The uid the
    // service answers is still the one from UserUid, "lenovo_demo".
    return {{{"iuid", l.token},
             {"pwd", UpperMd5(l.token)},
             {"accName", l.token},
             {"channelKey", l.channelId},
             {"deviceId", "1"},
             {"uid", l.token},
             {"channel_code", "lenovo"}}};
}

// The aggregator-style user record of 4399 and JinLi, as JSON.
constexpr const char* k4399Name = "4399玩家";
std::string M4399Text(const Login& l) {
    return Json({{"userId", l.user}, {"userToken", l.token}, {"userName", k4399Name}, {"msg", ""}});
}
// The accName must be the same constant that M4399Text sends as userName.
std::vector<Fields> M4399Fields(const Login& l) {
    return {{{"iuid", l.user},
             {"accName", k4399Name},
             {"channelKey", l.channelId},
             {"uid", l.user},
             {"channel_code", "game4399"}}};
}
// No userName is sent here, and so JinLiFields does not ask for an accName.
std::string JinLiText(const Login& l) {
    return Json({{"userId", l.user}, {"userToken", l.token}, {"msg", ""}});
}
std::vector<Fields> JinLiFields(const Login& l) {
    return {{{"iuid", l.user}, {"channelKey", l.channelId}, {"uid", l.user}, {"channel_code", "amigo"}}};
}

// clang-format off
const ChannelProof kChannels[] = {
    {"quarnel",      "quarnel",  "quarnel_android",      {"login", ""},            "onLoginSuccess", &QuarnelText,   &QuarnelUid, &QuarnelFields},
    {"haoyou_quarn", "quarnel",  "haoyou_quarn_android", {"login", ""},            "onLoginSuccess", &QuarnelText,   &QuarnelUid, &QuarnelFields},
    {"taptap_quarn", "quarnel",  "taptap_quarn_android", {"login", ""},            "onLoginSuccess", &QuarnelText,   &QuarnelUid, &QuarnelFields},
    {"union_quarn",  "quarnel",  "union_quarn_android",  {"login", ""},            "onLoginSuccess", &QuarnelText,   &QuarnelUid, &QuarnelFields},
    {"XiaoMi",       "miGame",   "miGame_android",       {"login", ""},            "onLoginSuccess", &UserTokenText, &UserUid,    &XiaoMiFields},
    {"YSDK",         "ysdk",     "ysdk_android",         {"wxLogin", "qqLogin"},   "onLoginSuccess", &YsdkText,      &UserUid,    &YsdkFields},
    {"Huawei",       "huawei",   "huawei_android",       {"Login", ""},            "OnLoginSuccess", &HuaweiText,    &UserUid,    &HuaweiFields},
    {"Oppo",         "oppo",     "oppo_android",         {"sdkDoLoign", ""},       "onLoginSuccess", &OppoText,      &UserUid,    &OppoFields},
    {"Vivo",         "vivo",     "vivo_android",         {"login", ""},            "onLoginSuccess", &VivoText,      &UserUid,    &VivoFields},
    {"360",          "game360",  "game360_android",      {"doSdkLogin", ""},       "onLoginSuccess", &TokenText,     &UserUid,    &TokenFields},
    {"Aligames",     "aligames", "aligames_android",     {"login", ""},            "onLoginSuccess", &TokenText,     &UserUid,    &TokenFields},
    {"DuoKu",        "bDGame",   "bDGame_android",       {"login", ""},            "onLoginSuccess", &UserTokenText, &UserUid,    &DuoKuFields},
    {"Lenovo",       "lenovo",   "lenovo_android",       {"login", ""},            "onLoginSuccess", &TokenText,     &UserUid,    &LenovoFields},
    {"MZ",           "meiZu",    "meiZu_android",        {"login", ""},            "onLoginSuccess", &UserTokenText, &UserUid,    &MZFields},
    {"4399",         "game4399", "game4399_android",     {"login", ""},            "onLoginSuccess", &M4399Text,     &UserUid,    &M4399Fields},
    {"Coolpad",      "openapi",  "openapi_android",      {"login", ""},            "onLoginSuccess", &TokenText,     &UserUid,    &TokenFields},
    {"Jinli",        "amigo",    "amigo_android",        {"login", ""},            "onLoginSuccess", &JinLiText,     &UserUid,    &JinLiFields},
};
// clang-format on

}  // namespace

// Matches the platform by exact, case-sensitive name. An unknown one gives nullopt and registers
// nothing. Each successful call draws a fresh token and adds new proofs beside those of earlier
// calls.
std::optional<BridgeScript> BridgeScript::For(AuthService& auth, const std::string& platform) {
    for (const ChannelProof& row : kChannels) {
        if (row.platform != platform) continue;
        // The values fill Login's members by position, so their order must follow the struct.
        Login login{platform,
                    std::string(row.channelId),
                    "demo",
                    LoginDesk::RandomToken(),
                    std::to_string(static_cast<long long>(std::time(nullptr))),
                    "860000000000042"};
        // Quarnel's user is its account name; the other channels name theirs by a channel id.
        if (row.authChannel != "quarnel") login.user = std::string(row.authChannel) + "_demo";
        BridgeScript script;
        script.platform = platform;
        script.authChannel = row.authChannel;
        // The user has its final value by now. Calling the row's functions any earlier would build
        // uid, text and fields from "demo" for each channel.
        script.uid = row.uid(login);
        script.imei = login.imei;
        script.userName = login.user;
        // This is the token that the answer text carries and that is registered as the proof
        // below.
        script.sign = login.token;
        script.loginTime = login.time;
        for (std::string_view method : row.loginMethods)
            if (!method.empty()) script.loginMethods.emplace_back(method);
        script.callback = row.callback;
        script.loginText = row.text(login);
        // The vector lives as long as the loop, so its maps can be moved out. For YSDK this
        // registers two proofs, for the other rows one.
        for (Fields& fields : row.fields(login))
            auth.AcceptChannelLogin(script.authChannel, script.sign, script.uid, std::move(fields));
        return script;
    }
    return std::nullopt;
}

// The views point at string literals in the table, so they stay valid for the whole run.
std::vector<std::string_view> BridgeScript::Platforms() {
    std::vector<std::string_view> platforms;
    for (const ChannelProof& row : kChannels) platforms.push_back(row.platform);
    return platforms;
}

BridgeScript BridgeScript::Quarnel(AuthService& auth, const std::string& platform) {
    // An unknown platform makes value() throw std::bad_optional_access; use For where the name may
    // be wrong.
    return For(auth, platform).value();
}

// The first entry answers the IMEI query with a value. Each login method then gets a line with the
// object and callback to message and the text to pass.
std::string BridgeScript::Text(const std::string& callbackObject) const {
    std::string text =
        "# the scripted Android side of a store-channel build\n"
        "getAndroidIMEI\tvalue\t" +
        imei + "\n";
    // A channel with two login methods gets two lines with the same text, so either button leads
    // to the same login. Tabs part the columns, so the text itself must hold no tab or line break.
    for (const std::string& method : loginMethods)
        text += method + "\tmessage\t1\t" + callbackObject + "\t" + callback + "\t" + loginText + "\n";
    return text;
}

bool BridgeScript::Write(const std::filesystem::path& file, const std::string& callbackObject,
                         std::string& error) const {
    const std::string text = Text(callbackObject);
    // The file holds a login token, so it is created readable and writable by the owner alone. Old
    // contents are cut off at once, before the new text is written.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0600);  // an older file keeps its mode otherwise
    std::size_t written = 0;
    // A single write may take only part of the text, so the loop goes on from the bytes already
    // written until all are out.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A signal that interrupts the call before anything is written is no failure; the same
        // piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The message is put together before closing, because close may change errno.
            error = "cannot write " + file.string() + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only on closing, so success is told only after this
    // call went through.
    if (::close(fd) != 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace realm
