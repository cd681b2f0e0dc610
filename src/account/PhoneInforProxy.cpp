/*
 * Turns two repeating timers into battery and signal notifications. Each setter starts its timer
 * in the shared timer manager and hangs a tick handler on it; the handlers read the device through
 * JARUtility and notify the facade. The timers belong to that manager and not to the proxy, so the
 * destructor has to take the listeners off.
 */
#include "account/PhoneInforProxy.h"

#include "account/JARUtility.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "util/cd/GameCDMgr.h"

PhoneInforProxy::PhoneInforProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

PhoneInforProxy::~PhoneInforProxy() {
    // The polls outlive a proxy only in tests; their handlers must not reach a freed one.
    for (const std::int32_t key : {GameCDMgr::refreshBatteryCD, GameCDMgr::refreshSignalCD})
        if (auto cd = GameCDMgr::getInstance().getGameCD(key)) cd->removeTimeTickListener(this);
}

void PhoneInforProxy::setBattery() {
    auto cd = GameCDMgr::getInstance().startCDTimer(GameCDMgr::refreshBatteryCD, kPollLength, kBatteryTick,
                                                    std::nullopt, false);
    cd->addTimeTickListener(this, &PhoneInforProxy::OnBatteryTick);
}

void PhoneInforProxy::setSignal() {
    auto cd = GameCDMgr::getInstance().startCDTimer(GameCDMgr::refreshSignalCD, kPollLength, kSignalTick,
                                                    std::nullopt, false);
    ReadSignal();
    cd->addTimeTickListener(this, &PhoneInforProxy::OnSignalTick);
}

PhoneInforProxy::Signal PhoneInforProxy::convertSignal(std::int32_t rssi) {
    // The tests run upward, so each needs only an upper bound: -70 fails the second test and is
    // Medium, -50 and 0 are GOOD, 1 is NONE.
    if (rssi < -199) return Signal::NONE;
    if (rssi < -70) return Signal::LOW;
    if (rssi < -50) return Signal::Medium;
    if (rssi < 1) return Signal::GOOD;
    // A positive strength is what a device without Wi-Fi reports.
    return Signal::NONE;
}

void PhoneInforProxy::OnBatteryTick(GameCD&) {
    const std::int32_t level = JARUtility::monitorBatteryLevel();
    if (level == battery) return;
    // Stored before the notice goes out, so a handler that reads the field sees the new level.
    battery = level;
    NotifyFacade(NotificationConstant::BATTERY_VALUE_CHANGE, level);
}

void PhoneInforProxy::OnSignalTick(GameCD&) { ReadSignal(); }

void PhoneInforProxy::ReadSignal() {
    const Signal level = convertSignal(JARUtility::ObtainWifiInfo());
    NotifyFacade(NotificationConstant::SIGNAL_CHANGE, static_cast<std::int32_t>(level));
}
