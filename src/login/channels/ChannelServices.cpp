#include "login/channels/ChannelServices.h"

#include "account/JARUtility.h"
#include "account/UserPersistentData.h"
#include "base/log/DebugUtil.h"
#include "base/text/FloatingTip.h"
#include "core/data/StaticDataManager.h"
#include "core/records/RechargePo.h"
#include "features/welfare/RechargeProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "login/flow/UserProxy.h"
#include "login/servers/GameServerProxy.h"
#include "login/servers/HttpRequestServerListProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "util/string/StringUtil.h"

namespace ChannelServices {

namespace {

template <class T>
T* FacadeProxy() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<T>() : nullptr;
}

}  // namespace

const RechargePo* FindRechargeRow(int id) {
    try {
        return StaticDataManager::Instance().GetStaticData<RechargePo>(id);
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("the recharge table cannot be read: ") + error.what(), DebugUtil::ERROR);
        return nullptr;
    }
}

std::optional<SelectedServer> FindSelectedServer() {
    const std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
    auto* list = FacadeProxy<HttpRequestServerListProxy>();
    if (!record || !list) return std::nullopt;
    const ServerInfoVO* server = list->GetServerInfoById(record->nSelectedServerId);
    if (!server) return std::nullopt;
    return SelectedServer{record->nSelectedServerId, record->strServerName, server->strURL};
}

SelectedServer StoredServer() {
    const std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
    if (!record) return {};
    return SelectedServer{record->nSelectedServerId, record->strServerName, {}};
}

RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = FacadeProxy<RoleInfoProxy>();
    return role ? &role->roleBaseInfo() : nullptr;
}

std::int32_t ResourcePoint(std::int32_t id) {
    const ResourcePointProxy* points = FacadeProxy<ResourcePointProxy>();
    return points ? points->getPoint(id) : 0;
}

std::string AccountId() {
    const GameServerProxy* server = FacadeProxy<GameServerProxy>();
    return server ? server->getIuid() : std::string();
}

void RequestOrder(int id) {
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    const std::optional<SelectedServer> server = FindSelectedServer();
    if (!server) return;
    DebugUtil::log("----------支付订单 id:" + std::to_string(id) + " code:" + row->androidID + " num:1" +
                   " strURL:" + server->url);
    SendOrder(id, row->androidID, 1, server->url);
}

void SendOrder(int id, const std::string& code, int num, const std::string& addr) {
    RechargeProxy* recharge = FacadeProxy<RechargeProxy>();
    if (!recharge) {
        DebugUtil::log("no recharge service: the order is not asked for", DebugUtil::ERROR);
        return;
    }
    recharge->GetOrder(id, code, num, addr);
}

bool OrderFailed(const std::string& orderId) {
    if (orderId != "-1") return false;
    ShowTip("获取订单失败！");
    return true;
}

void GameLogout() {
    if (UserProxy* user = FacadeProxy<UserProxy>()) user->OnLogoutHandler();
}

void ShowQuitDialog() {
    MessageBox::Show(
        "", "是否确认退出游戏？", [] { QuitApplication(); }, MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {},
        30, "确定", "取消", CanvasLayerOption::Overlay, false);
}

void QuitApplication() {
    if (host::Engine* engine = host::Engine::Current()) engine->Quit();
}

void ShowTip(const std::string& text) { FloatingTip::Show(text); }

void ShowDialog(const std::string& title, const std::string& text) {
    MessageBox::Show(title, text, {}, MessageBoxStyleType::OK, {}, {}, 0, {}, {}, CanvasLayerOption::Overlay);
}

void CallAndroid(const std::string& method) { JARUtility::callAndroidFunc(method); }

void CallAndroid(const std::string& method, const std::vector<BridgeArg>& args) {
    JARUtility::callAndroidFunc(method, args);
}

void SendRoleData() {
    const RoleBaseInfoVO* role = Role();
    const SelectedServer server = StoredServer();
    CallAndroid("setRoleData",
                {std::to_string(role ? role->roleid : 0), role ? role->name() : std::string(),
                 std::to_string(role ? role->level : 0), std::to_string(server.id), server.name});
}

std::optional<host::Secret> LoginText(const std::any& param) {
    if (const auto* secret = std::any_cast<host::Secret>(&param)) return *secret;
    if (const auto* text = std::any_cast<std::string>(&param)) return host::Secret(*text);
    return std::nullopt;
}

}  // namespace ChannelServices
