#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

class GameCD;

// The phone's battery level and Wi-Fi signal, polled through the Android side once the main
// screen asks, and announced to it: the battery when it changes, the signal on every reading.
class PhoneInforProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "PhoneInforProxy";
    // The signal levels the main screen draws.
    enum class Signal : std::int32_t { NONE = 0, LOW = 1, Medium = 2, GOOD = 3 };
    static constexpr float kPollLength = 9999999.0f;
    static constexpr float kBatteryTick = 60;
    static constexpr float kSignalTick = 30;

    PhoneInforProxy();
    ~PhoneInforProxy() override;

    // The battery poll: the first reading comes with the first tick. Starting again restarts its
    // timing.
    void setBattery();
    // The signal poll: one reading at once, then one every tick.
    void setSignal();
    // The level of a Wi-Fi strength in dBm; the bounds are strict.
    static Signal convertSignal(std::int32_t rssi);

    // Back to the login road: the next battery reading is announced even when unchanged.
    void Reset() override { battery = 0; }

    // The level last announced.
    std::int32_t battery = 0;

private:
    void OnBatteryTick(GameCD& cd);
    void OnSignalTick(GameCD& cd);
    void ReadSignal();
};
