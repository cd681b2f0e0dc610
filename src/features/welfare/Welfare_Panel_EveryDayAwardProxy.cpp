#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"

#include "host/log/Log.h"

Welfare_Panel_EveryDayAwardProxy::Welfare_Panel_EveryDayAwardProxy()
    : PlaceholderModelProxy(NAME, NAME) {}

void Welfare_Panel_EveryDayAwardProxy::initData() {
    host::Log::Info(
        "Welfare_Panel_EveryDayAwardProxy.initData: placeholder, daily sign-in awards are not built yet");
}
