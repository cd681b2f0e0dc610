#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"

#include "host/log/Log.h"

Welfare_Panel_LevelGiftProxy::Welfare_Panel_LevelGiftProxy()
    : PlaceholderModelProxy(NAME, NAME) {}

void Welfare_Panel_LevelGiftProxy::initData() {
    host::Log::Info("Welfare_Panel_LevelGiftProxy.initData: placeholder, level gifts are not built yet");
}
