#include "login/channels/Android360SDK.h"

#include <array>

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GuildPowerPo.h"
#include "core/records/NewClanType.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/StoreChannelSettings.h"
#include "role/RoleBaseInfoVO.h"

using namespace ChannelServices;

std::string Android360SDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void Android360SDK::login() {
    DebugUtil::log("----------Android360SDK.login()");
    CallAndroid("doSdkLogin");
}

void Android360SDK::logout() {
    DebugUtil::log("----------Android360SDK.logout()");
    CallAndroid("doSdkLogout");
    sendRoleInfo("exitServer");
}

void Android360SDK::exit() {
    DebugUtil::log("----------Android360SDK.exit()");
    CallAndroid("doSdkQuit");
}

void Android360SDK::sendRoleInfo(const std::string& type) {
    RoleBaseInfoVO fallback;
    const RoleBaseInfoVO* found = Role();
    const RoleBaseInfoVO& role = found ? *found : fallback;
    const SelectedServer server = StoredServer();
    std::string positionId = "0";
    std::string positionName = "无";
    try {
        if (const GuildPowerPo* power =
                StaticDataManager::Instance().GetStaticData<GuildPowerPo>(role.position)) {
            positionId = std::to_string(power->id);
            positionName = power->name;
        }
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("the guild position table cannot be read: ") + error.what(),
                       DebugUtil::ERROR);
    }
    const std::array<std::string, 17> fields{
        type,
        std::to_string(role.roleid),
        role.name(),
        std::to_string(role.level),
        std::to_string(server.id),
        server.name,
        std::to_string(role.clan),
        NewClanType::GetClanName(role.clan).value_or(std::string()),
        role.gender == 1 ? "男" : "女",
        std::to_string(role.power),
        "1",
        std::to_string(role.guildId),
        role.guild,
        positionId,
        positionName,
        std::to_string(ResourcePoint(100004)),
        std::to_string(ResourcePoint(100003)),
    };
    std::string report;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].find('|') != std::string::npos) {
            DebugUtil::log("Android360SDK: field " + std::to_string(i) + " of the " + type +
                               " report holds a vertical bar; the report is not sent",
                           DebugUtil::ERROR);
            return;
        }
        if (i != 0) report += '|';
        report += fields[i];
    }
    CallAndroid("doSdkGetUserInfoByCP", {report});
}

void Android360SDK::getOrder(int id) { RequestOrder(id); }

void Android360SDK::pay(int id, const std::string& orderId, const std::string& ext) {
    DebugUtil::log("----------pay id:" + std::to_string(id) + " orderId:" + orderId + " ext:" + ext);
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    const std::optional<std::int32_t> cents = ChannelPrice::Cents(row->price);
    if (!cents) {
        DebugUtil::log("Android360SDK: the price of recharge row " + std::to_string(id) + " is not a price",
                       DebugUtil::ERROR);
        return;
    }
    const RoleBaseInfoVO* role = Role();
    CallAndroid("doSdkPay", {row->androidID, row->titleName, row->des, std::to_string(*cents),
                             StoreChannelSettings::signaturePlaceholder.Reveal(), orderId, AccountId(), ext,
                             role ? role->name() : std::string()});
}

void Android360SDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    if (!text) {
        DebugUtil::log("Android360SDK: the login is no text", DebugUtil::ERROR);
        return;
    }
    token = host::Secret(Split(text->Reveal(), '|')[0]);
    _isSDKLoginSuccess = true;
}

void Android360SDK::onLogout(const std::string& /*param*/) {
    token = {};
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret Android360SDK::getAuthInfo() {
    AuthInfoVo vo;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = token.Reveal();
    return host::Secret(vo.ToJson());
}
