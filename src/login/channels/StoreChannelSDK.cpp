/*
 * Each member reads the constexpr Row, so one body serves channels that differ in names, login
 * text, authentication record and payment arguments. Requests leave through CallAndroid. The
 * channel's answer comes back through onTokenVerify or onSwitchAccount, and both hand it to Store,
 * which fills token, uid and userName or, for user-record channels, _userInfo. getAuthInfo later
 * builds the record from those same fields, so it needs a successful Store first. onLogout empties
 * them again.
 */
#include "login/channels/StoreChannelSDK.h"

#include <vector>

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/StoreChannelRows.h"
#include "login/channels/StoreChannelSettings.h"
#include "role/RoleBaseInfoVO.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

namespace {

// The operation is the adapter's own word, not the Android method: Android360SDK logs "login"
// while the call that follows is "doSdkLogin". Rows with logsCalls off print nothing here.
void LogCall(const StoreChannelRow& row, const char* operation) {
    if (row.logsCalls) DebugUtil::log(std::string("----------") + row.name + "." + operation + "()");
}

}  // namespace

template <const StoreChannelRow& Row>
std::string StoreChannelSDK<Row>::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::login() {
    LogCall(Row, "login");
    CallAndroid(Row.loginCall);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::logout() {
    // Only the stored login goes at this point. _isSDKLoginSuccess keeps its value until onLogout
    // clears it.
    if (Row.logoutForgetsLogin) {
        token = {};
        uid.clear();
        userName.clear();
        _userInfo.reset();
    }
    LogCall(Row, "logout");
    CallAndroid(Row.logoutCall);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::exit() {
    // A null exitCall, as in the Vivo, Lenovo and Amigo rows, must return before the lines below,
    // which need a method name to call.
    if (!Row.exitCall) {
        SDKInterface::exit();
        return;
    }
    LogCall(Row, "exit");
    CallAndroid(Row.exitCall);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::ReportRole(bool entering) {
    // SetServer ignores entering and so reports from both createRole and enterGame, while
    // SetRoleData reports from enterGame alone.
    switch (Row.roleReport) {
        case ChannelRoleReport::None:
            break;
        case ChannelRoleReport::SetServer:
            LogCall(Row, "setServer");
            CallAndroid("setServer", {std::to_string(StoredServer().id)});
            break;
        case ChannelRoleReport::SetRoleData:
            if (entering) SendRoleData();
            break;
    }
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::createRole() {
    ReportRole(false);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::enterGame() {
    ReportRole(true);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::getOrder(int id) {
    RequestOrder(id);
}

// Builds the argument list in the order the row gives and sends it in one call. M4399SDK, for
// example, sends order id, price and title. A failed order or an id with no recharge row ends the
// payment before anything reaches the channel.
template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::pay(int id, const std::string& orderId, const std::string& ext) {
    if (Row.logsPay)
        DebugUtil::log("----------pay id:" + std::to_string(id) + " orderId:" + orderId + " ext:" + ext);
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    std::vector<BridgeArg> args;
    // The bound is payArgs and not the array's size: unset entries of pay are zero, which is
    // OrderId. DuoKuSDK fills 4 of 9, so running to the end would append the order id five more
    // times.
    for (std::size_t i = 0; i < Row.payArgs; ++i) {
        switch (Row.pay[i]) {
            case ChannelPayArg::OrderId:
                args.emplace_back(orderId);
                break;
            case ChannelPayArg::TitleName:
                args.emplace_back(row->titleName);
                break;
            case ChannelPayArg::Des:
                args.emplace_back(row->des);
                break;
            case ChannelPayArg::Price:
                args.emplace_back(row->price);
                break;
            // Both forms pass through whole cents: "6.00" parses to 600, which Cents sends as
            // "600" and PriceUnits prints back as "6". A price that does not parse leaves the
            // method here, so the channel never gets a shortened argument list.
            case ChannelPayArg::PriceUnits:
            case ChannelPayArg::Cents: {
                const std::optional<std::int32_t> cents = ChannelPrice::Cents(row->price);
                if (!cents) {
                    DebugUtil::log(std::string(Row.name) + ": the price of recharge row " +
                                       std::to_string(id) + " is not a price",
                                   DebugUtil::ERROR);
                    return;
                }
                args.emplace_back(Row.pay[i] == ChannelPayArg::Cents ? std::to_string(*cents)
                                                                     : ChannelPrice::PrintUnits(*cents));
                break;
            }
            case ChannelPayArg::AndroidId:
                args.emplace_back(row->androidID);
                break;
            case ChannelPayArg::CoolpadCode:
                args.emplace_back(row->coolpad);
                break;
            case ChannelPayArg::Signature:
                args.emplace_back(StoreChannelSettings::signaturePlaceholder.Reveal());
                break;
            case ChannelPayArg::AccountId:
                args.emplace_back(AccountId());
                break;
            case ChannelPayArg::Ext:
                args.emplace_back(ext);
                break;
            // This is the text from getExt(), not the ext parameter that the case above sends.
            case ChannelPayArg::StoredExt:
                args.emplace_back(getExt());
                break;
            case ChannelPayArg::One:
                args.emplace_back(std::string("1"));
                break;
            // Without a role an empty text still takes the place, since the channel's method reads
            // its arguments by position.
            case ChannelPayArg::RoleName: {
                const RoleBaseInfoVO* role = Role();
                args.emplace_back(role ? role->name() : std::string());
                break;
            }
        }
    }
    CallAndroid(Row.payCall, args);
}

// Reads one login message in the form the row names. Each failure returns before a field is
// written, so a bad message leaves the former login and _isSDKLoginSuccess as they were. The
// switched flag changes only the wording of one log line.
template <const StoreChannelRow& Row>
bool StoreChannelSDK<Row>::Store(const std::any& param, bool switched) {
    const std::string adapter = Row.name;
    switch (Row.login) {
        case ChannelLoginForm::FirstPart:
        case ChannelLoginForm::WholeText: {
            const std::optional<host::Secret> text = LoginText(param);
            if (!text) {
                DebugUtil::log(
                    adapter + (switched ? ": the switched login is no text" : ": the login is no text"),
                    DebugUtil::ERROR);
                return false;
            }
            // From "abc|77" a FirstPart row keeps "abc", while a WholeText row keeps all of
            // "abc|77". uid and userName are not touched in either case.
            token = Row.login == ChannelLoginForm::WholeText
                        ? *text
                        : host::Secret(StringUtil::Split(text->Reveal(), '|')[0]);
            break;
        }
        case ChannelLoginForm::UidAndToken:
        case ChannelLoginForm::NameAccountToken: {
            // "uid|token", or "name|uid|token": the name comes first when there is one.
            const std::size_t first = Row.login == ChannelLoginForm::NameAccountToken ? 1 : 0;
            // A message that is no text becomes an empty list, so the count below rejects it
            // together with texts that are too short.
            const std::optional<host::Secret> text = LoginText(param);
            const std::vector<std::string> parts =
                text ? StringUtil::Split(text->Reveal(), '|') : std::vector<std::string>{};
            // The minimum is 2 parts for UidAndToken and 3 for NameAccountToken. "a|b" gives uid
            // "a" and token "b" in the first form and is refused in the second. Parts beyond the
            // minimum are ignored.
            if (parts.size() < first + 2) {
                DebugUtil::log(adapter + ": the login has too few parts", DebugUtil::ERROR);
                return false;
            }
            if (first == 1) userName = parts[0];
            uid = parts[first];
            token = host::Secret(parts[first + 1]);
            break;
        }
        case ChannelLoginForm::UserRecord: {
            // The pointer form of any_cast gives null on another type instead of throwing, so a
            // wrong message ends in the log line below.
            const auto* info = std::any_cast<ChannelUserInfo>(&param);
            if (!info) {
                DebugUtil::log(adapter + ": the login is no user record", DebugUtil::ERROR);
                return false;
            }
            _userInfo = *info;
            break;
        }
    }
    _isSDKLoginSuccess = true;
    return true;
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::onTokenVerify(const std::any& param) {
    // The base class sees the message first. Store's result is not needed, because a failure has
    // already been logged and has changed nothing.
    SDKInterface::onTokenVerify(param);
    Store(param, false);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::onSwitchAccount(const std::any& param) {
    // Rows without switchesAccount ignore the message, and a message Store refuses does not end
    // the running game. GameLogout is called directly because onLogout would wipe the login just
    // stored.
    if (Row.switchesAccount && Store(param, true)) GameLogout();
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::onLogout(const std::string& /*param*/) {
    // The login is emptied before GameLogout, so whatever that runs finds no old account here.
    token = {};
    uid.clear();
    userName.clear();
    _userInfo.reset();
    _isSDKLoginSuccess = false;
    GameLogout();
}

// Picks account, name and proof by login form, then fills as much of the record as the row's auth
// form asks for. For LenovoSDK a login text "T" becomes iuid, uid, accName and token alike, with
// UserMd5("T") as pwd and "1" as deviceId.
template <const StoreChannelRow& Row>
host::Secret StoreChannelSDK<Row>::getAuthInfo() {
    AuthInfoVo vo;
    std::string account = uid;
    std::string name = userName;
    std::string proof = token.Reveal();
    // Store puts nothing in token, uid or userName for these rows, so the record is the sole
    // source. With no record yet, all three values are empty.
    if (Row.login == ChannelLoginForm::UserRecord) {
        account = _userInfo ? _userInfo->uid : std::string();
        name = _userInfo ? _userInfo->userName : std::string();
        proof = _userInfo ? _userInfo->token.Reveal() : std::string();
    } else if (Row.login == ChannelLoginForm::WholeText) {
        // The channel's one login text is the account, its name and its proof at once.
        account = proof;
        name = proof;
    }
    // Store never sets uid for FirstPart rows, so there it adds nothing to iuid.
    vo.iuid = account;
    // The field takes the text of channelId(), such as "vivo_android", and not the number from
    // channleKey().
    vo.channelKey = channelId();
    vo.deviceId = Row.authDeviceIsOne ? std::string("1") : deviceInfo();
    vo.token = proof;
    // Token records end here, with uid, channel_code, pwd and accName left as AuthInfoVo starts
    // them.
    if (Row.auth == ChannelAuthForm::Token) return host::Secret(vo.ToJson());
    vo.uid = account;
    vo.channel_code = CHANNEL;
    if (Row.auth == ChannelAuthForm::SignedAccount) {
        vo.pwd = StringUtil::UserMd5(account);
        vo.accName = name;
        // No fields are printed, unlike in the Account branch: for a WholeText row iuid is the
        // token itself and would land in the log.
        DebugUtil::log(std::string(Row.name) + ": the auth-info record is built");
    } else {
        if (Row.authNamesUser) vo.accName = name;
        DebugUtil::log(std::string("----------") + Row.name + " auth iuid:" + vo.iuid + " uid:" + vo.uid +
                       " channelKey:" + vo.channelKey + " channel_code:" + vo.channel_code);
    }
    return host::Secret(vo.ToJson());
}

// The member bodies are visible only in this source, so each row needs its instantiation here. A
// new row without one fails at link time wherever its adapter is used.
template class StoreChannelSDK<StoreChannelRows::AligamesSDK>;
template class StoreChannelSDK<StoreChannelRows::DuoKuSDK>;
template class StoreChannelSDK<StoreChannelRows::MZSDK>;
template class StoreChannelSDK<StoreChannelRows::M4399SDK>;
template class StoreChannelSDK<StoreChannelRows::CoolpadSDK>;
template class StoreChannelSDK<StoreChannelRows::JinLiSDK>;
template class StoreChannelSDK<StoreChannelRows::VivoSDK>;
template class StoreChannelSDK<StoreChannelRows::LenovoSDK>;
template class StoreChannelSDK<StoreChannelRows::AmigoSDK>;
template class StoreChannelSDK<StoreChannelRows::Android360SDK>;
