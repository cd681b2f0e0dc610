#include "login/channels/StoreChannelSDK.h"

#include <vector>

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/StoreChannelRows.h"
#include "login/channels/StoreChannelSettings.h"

using namespace ChannelServices;

namespace {

void LogCall(const char* adapter, const char* operation) {
    DebugUtil::log(std::string("----------") + adapter + "." + operation + "()");
}

}  // namespace

template <const StoreChannelRow& Row>
std::string StoreChannelSDK<Row>::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::login() {
    LogCall(Row.name, "login");
    CallAndroid("login");
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::logout() {
    if (Row.logoutForgetsLogin) {
        token = {};
        uid.clear();
        _userInfo.reset();
    }
    LogCall(Row.name, "logout");
    CallAndroid("logout");
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::exit() {
    LogCall(Row.name, "exit");
    CallAndroid(Row.exitCall);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::ReportRole() {
    if (Row.roleReport != ChannelRoleReport::SetServer) return;
    LogCall(Row.name, "setServer");
    CallAndroid("setServer", {std::to_string(StoredServer().id)});
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::createRole() {
    ReportRole();
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::enterGame() {
    ReportRole();
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::getOrder(int id) {
    RequestOrder(id);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::pay(int id, const std::string& orderId, const std::string& ext) {
    if (Row.logsPay)
        DebugUtil::log("----------pay id:" + std::to_string(id) + " orderId:" + orderId + " ext:" + ext);
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    std::vector<BridgeArg> args;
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
            case ChannelPayArg::PriceUnits: {
                const std::optional<std::int32_t> cents = ChannelPrice::Cents(row->price);
                if (!cents) {
                    DebugUtil::log(std::string(Row.name) + ": the price of recharge row " +
                                       std::to_string(id) + " is not a price",
                                   DebugUtil::ERROR);
                    return;
                }
                args.emplace_back(ChannelPrice::PrintUnits(*cents));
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
            case ChannelPayArg::StoredExt:
                args.emplace_back(getExt());
                break;
            case ChannelPayArg::One:
                args.emplace_back(std::string("1"));
                break;
        }
    }
    CallAndroid("pay", args);
}

template <const StoreChannelRow& Row>
bool StoreChannelSDK<Row>::Store(const std::any& param, bool switched) {
    const std::string adapter = Row.name;
    switch (Row.login) {
        case ChannelLoginForm::FirstPart: {
            const std::optional<host::Secret> text = LoginText(param);
            if (!text) {
                DebugUtil::log(
                    adapter + (switched ? ": the switched login is no text" : ": the login is no text"),
                    DebugUtil::ERROR);
                return false;
            }
            token = host::Secret(Split(text->Reveal(), '|')[0]);
            break;
        }
        case ChannelLoginForm::UidAndToken: {
            const std::optional<host::Secret> text = LoginText(param);
            const std::vector<std::string> parts =
                text ? Split(text->Reveal(), '|') : std::vector<std::string>{};
            if (parts.size() < 2) {
                DebugUtil::log(adapter + ": the login has too few parts", DebugUtil::ERROR);
                return false;
            }
            uid = parts[0];
            token = host::Secret(parts[1]);
            break;
        }
        case ChannelLoginForm::UserRecord: {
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
    SDKInterface::onTokenVerify(param);
    Store(param, false);
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::onSwitchAccount(const std::any& param) {
    if (Row.switchesAccount && Store(param, true)) GameLogout();
}

template <const StoreChannelRow& Row>
void StoreChannelSDK<Row>::onLogout(const std::string& /*param*/) {
    token = {};
    uid.clear();
    _userInfo.reset();
    _isSDKLoginSuccess = false;
    GameLogout();
}

template <const StoreChannelRow& Row>
host::Secret StoreChannelSDK<Row>::getAuthInfo() {
    AuthInfoVo vo;
    if (Row.login == ChannelLoginForm::UserRecord) {
        if (_userInfo) {
            vo.iuid = _userInfo->uid;
            vo.token = _userInfo->token.Reveal();
            if (Row.authNamesAccount) vo.uid = _userInfo->uid;
            if (Row.authNamesUser) vo.accName = _userInfo->userName;
        }
    } else {
        vo.iuid = uid;
        vo.token = token.Reveal();
        if (Row.authNamesAccount) vo.uid = uid;
    }
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    if (Row.authNamesAccount) {
        vo.channel_code = CHANNEL;
        DebugUtil::log(std::string("----------") + Row.name + " auth iuid:" + vo.iuid + " uid:" + vo.uid +
                       " channelKey:" + vo.channelKey + " channel_code:" + vo.channel_code);
    }
    return host::Secret(vo.ToJson());
}

template class StoreChannelSDK<StoreChannelRows::AligamesSDK>;
template class StoreChannelSDK<StoreChannelRows::DuoKuSDK>;
template class StoreChannelSDK<StoreChannelRows::MZSDK>;
template class StoreChannelSDK<StoreChannelRows::M4399SDK>;
template class StoreChannelSDK<StoreChannelRows::CoolpadSDK>;
template class StoreChannelSDK<StoreChannelRows::JinLiSDK>;
