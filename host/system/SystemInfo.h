#pragma once

#include <cstdint>
#include <string>

namespace host {

// Figures of the machine and the process, read when asked.
class SystemInfo {
public:
    static int processorCount();
    // Physical memory in MB.
    static int systemMemorySize();
    // The processor's top clock in MHz (the fastest core's), 0 when the machine does not say.
    static int processorFrequency();
    // What a test's device reports in place of this machine's figures; a negative value goes back to
    // the machine's own.
    static void SetProcessorFrequency(int mhz);
    static void SetSystemMemorySize(int megabytes);
    static void SetProcessorCount(int count);
    // There is no graphics device: 0.
    static int graphicsMemorySize() { return 0; }
    // Bytes the allocator has handed out (in use) and holds from the system (in use and free).
    static std::uint64_t TotalAllocatedMemory();
    static std::uint64_t TotalReservedMemory();

    // The device's unique identifier: 32 lower-case hexadecimal digits drawn at random the first
    // time it is asked for, then kept in the settings store (Prefs, key kDeviceIdKey) so that it is
    // the same in every run on this device. It identifies the installation, not the player, and is
    // no secret. Ask after the settings store is opened (before, it lives in memory and the id would
    // not outlast the run). Main thread only (it uses the settings store).
    static std::string deviceUniqueIdentifier();
    static constexpr const char* kDeviceIdKey = "host.deviceUniqueIdentifier";

    // The application's version text ("1.0.6"), as the executable sets it from the package;
    // kDefaultVersion until then.
    static std::string applicationVersion();
    static void SetApplicationVersion(std::string version);
    static constexpr const char* kDefaultVersion = "0.0.0";

    // The device's model text ("Xiaomi MI 8", "iPhone10,3"); kDefaultModel on a machine that does
    // not say, until set (the executable or a test sets it).
    static std::string deviceModel();
    static void SetDeviceModel(std::string model);
    static constexpr const char* kDefaultModel = "Headless";

    // The battery's charge from 0 to 1; -1 when the device cannot tell (the default).
    static float batteryLevel();
    static void SetBatteryLevel(float level);

    // The Wi-Fi signal strength (RSSI) in dBm, -127 for no Wi-Fi (the default).
    static int wifiSignalStrength();
    static void SetWifiSignalStrength(int rssi);
    static constexpr int kNoWifi = -127;

    // Forgets the version, the model, the battery, the signal and the device figures set (tests).
    // The device id lives in the settings store.
    static void ResetForTests();
};

}  // namespace host
