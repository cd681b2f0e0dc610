#include "features/welfare/RechargeProxy.h"

#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/RechargePo.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/RechargeSeams.h"
#include "host/analytics/Analytics.h"
#include "host/log/Log.h"
#include "host/prefs/Prefs.h"

RechargeProxy::RechargeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

void RechargeProxy::GetOrder(int id, const std::string& code, int num, const std::string& addr) {
    host::Prefs::SetString(kProductIdKey, code);
    ByteArray msg(ProtocolIn::CMD_ORDER_CREATE);
    msg.WriteInt(id).WriteString(code).WriteInt(num).WriteString(addr);
    NetMgr::Instance().SendRequest(msg);
}

void RechargeProxy::pay(int id, const std::string& orderId, const std::string& ext) {
    const auto& pay = RechargeSeams::Instance().pay;
    if (!pay(id, orderId, ext))
        host::Log::Warning("RechargeProxy.pay: no store channel to pay order " + orderId);
    const RechargePo* row = StaticDataManager::Instance().GetStaticData<RechargePo>(id);
    host::Analytics::Send(
        "installTracking.order",
        {{"orderId", orderId}, {"currency", "CNY"}, {"price", row ? row->price : std::string()}});
    lastPayId_ = id;
    lastPayTime_ = GameApp::getServerTime();
}

void RechargeProxy::buyProductByRechargetId(int id) {
    // The login road picks the adapter that pays; without that road there is no way to pay.
    const auto& getOrder = RechargeSeams::Instance().getOrder;
    if (!getOrder(id))

        host::Log::Warning("RechargeProxy.buyProductByRechargetId: no store channel for recharge " +
                           std::to_string(id));
}

void RechargeProxy::Reset() {
    lastPayId_ = 0;
    lastPayTime_ = 0;
}
