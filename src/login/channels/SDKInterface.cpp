/*
 * Supplies the shared behaviour that the channel adapters inherit and the static helpers they
 * build on. Purchases enter through the two functions BindRechargeChannel installs, go to the
 * adapter in MwsdkGameHandler::Sdk, and from there can use requestOrder and orderRow. currentRole
 * collects the data for role reports from the facade's proxies and the stored login record.
 */
#include "login/channels/SDKInterface.h"

#include <optional>
#include <string>
#include <utility>

#include "account/JARUtility.h"
#include "account/UserPersistentData.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/RechargePo.h"
#include "features/welfare/RechargeSeams.h"
#include "host/mvc/Facade.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/DeviceIdentity.h"
#include "login/channels/TalkingDataUtil.h"
#include "login/flow/MwsdkGameHandler.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"

bool SDKInterface::isSDKLoginSuccess() {
    DebugUtil::log(std::string("----------sdk是否登录成功判断:") + (_isSDKLoginSuccess ? "True" : "False"));
    return _isSDKLoginSuccess;
}

std::string SDKInterface::appVersionName() { return DeviceIdentity::ApplicationVersion(); }

std::string SDKInterface::deviceInfo() { return DeviceIdentity::DeviceUniqueIdentifier(); }

// The default does not quit; it only sends a notification. Adapters that really leave the game
// override it.
void SDKInterface::exit() { NotifyFacade(NotificationConstant::onKeyDown); }

void SDKInterface::onTokenVerify(const std::any& /*param*/) { TalkingDataUtil::AddBuriedEventID(9); }

void SDKInterface::scanFile(const std::string& filePath) {
    JARUtility::callAndroidFunc("scanFile", {filePath});
}

void SDKInterface::restartApplication() { JARUtility::restartApplication(); }

void SDKInterface::requestOrder(int id) { ChannelServices::RequestOrder(id); }

// The failure check comes first, so a failed order yields null even when the id has a row. Callers
// must test the result before using it.
const RechargePo* SDKInterface::orderRow(int id, const std::string& orderId) {
    if (ChannelServices::OrderFailed(orderId)) return nullptr;
    return ChannelServices::FindRechargeRow(id);
}

// Both functions look up the adapter when they are called, not when they are bound, so binding may
// come before the adapter exists. They return false when there is no adapter; true means that the
// call was handed on, not that an order or payment succeeded.
void SDKInterface::BindRechargeChannel() {
    RechargeSeams& channel = RechargeSeams::Instance();
    // The order goes through the adapter the package logged in with: putting a fresh aggregator
    // adapter in its place would pay through an SDK that another channel's package lacks.
    channel.getOrder = [](int id) {
        if (!MwsdkGameHandler::Sdk) return false;
        MwsdkGameHandler::Sdk->getOrder(id);
        return true;
    };
    channel.pay = [](int id, const std::string& orderId, const std::string& ext) {
        if (!MwsdkGameHandler::Sdk) return false;
        MwsdkGameHandler::Sdk->pay(id, orderId, ext);
        return true;
    };
}

void SDKInterface::showQuitDialog(std::function<void()> onOk) {
    MessageBox::Show("", "是否确认退出游戏？", std::move(onOk), MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {},
                     {}, 30, "确定", "取消", CanvasLayerOption::Overlay);
}

// Each source is optional and is checked on its own, so the report can be partly filled: without a
// facade, the role fields and balance stay 0 or empty while the server fields can still be set.
SDKInterface::RoleReport SDKInterface::currentRole() {
    RoleReport report;
    if (host::Facade* facade = host::Facade::Current()) {
        if (auto* role = facade->RetrieveProxy<RoleInfoProxy>()) {
            const RoleBaseInfoVO& info = role->roleBaseInfo();
            report.roleId = info.roleid;
            report.roleName = info.name();
            report.level = info.level;
            report.createTime = info.createDttm;
            report.guildPosition = info.position;
            report.guildName = info.guild;
        }
        if (auto* points = facade->RetrieveProxy<ResourcePointProxy>())
            report.balance = points->getPoint(100004);
    }
    if (const std::optional<UserPersistentDataVO> record = UserPersistentData::Get()) {
        report.serverId = record->nSelectedServerId;
        report.serverName = record->strServerName;
    }
    return report;
}
