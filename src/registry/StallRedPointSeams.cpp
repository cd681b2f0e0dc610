/*
 * Answers the sell button's red point with the market model's showRedPoint, false without a model.
 */
#include "registry/StallRedPointSeams.h"

#include "features/shops/market/StallProxy.h"
#include "hud/MainUISeams.h"

void InstallStallRedPointSeams() {
    MainUISeams::Instance().stallRedPoint = [] {
        const StallProxy* stalls = StallProxy::Current();
        return stalls && stalls->showRedPoint;
    };
}
