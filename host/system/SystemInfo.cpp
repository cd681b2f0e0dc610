/*
 * Reports figures about the device, from values that were set or from the machine itself. One
 * mutex-guarded record holds the settings. Processor and memory figures fall back on the machine
 * while their setting is negative, whereas version, model, battery and signal strength are simply
 * the last value set or the default. The device id is kept in Prefs instead, and the heap figures
 * are read from the allocator at each call.
 */
#include "host/system/SystemInfo.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "host/prefs/Prefs.h"

namespace host {

namespace {

struct Version {
    std::mutex mutex;
    std::string text = SystemInfo::kDefaultVersion;
    std::string model = SystemInfo::kDefaultModel;
    float battery = -1;
    int rssi = SystemInfo::kNoWifi;
    // A test's device figures; negative: the machine's own.
    int frequency = -1;
    int memory = -1;
    int processors = -1;
};

Version& TheVersion() {
    // Code that still runs while the process exits, such as destructors of other statics, can
    // therefore go on locking the mutex.
    static auto* version = new Version;  // never destroyed
    return *version;
}

// Accepts exactly the form NewDeviceId writes; upper-case hex digits are refused.
bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NewDeviceId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    for (int word = 0; word < 4; ++word) {
        // Each 32-bit draw gives eight digits, lowest four bits first: 0x1F becomes "f1000000".
        // Four draws make the 32 digits IsDeviceId asks for.
        std::uint32_t bits = entropy();
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}

// The highest clock any core may run at, in MHz: the frequency driver's ceiling in kHz where the
// kernel has one, else the fastest clock the processor list reports now; 0 when neither says.
int MachineFrequency() {
    namespace fs = std::filesystem;
    long long bestKhz = 0;
    std::error_code failed;
    // With the error code given, a directory that cannot be opened yields an empty loop rather
    // than a throw.
    for (const fs::directory_entry& cpu : fs::directory_iterator("/sys/devices/system/cpu", failed)) {
        std::ifstream in(cpu.path() / "cpufreq" / "cpuinfo_max_freq");
        long long khz = 0;
        // Entries without a readable frequency file fail this read and are passed over.
        if (in >> khz) bestKhz = std::max(bestKhz, khz);
    }
    if (bestKhz > 0) return static_cast<int>(bestKhz / 1000);
    std::ifstream list("/proc/cpuinfo");
    double bestMhz = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        try {
            // stod skips the blanks after the colon and throws when no number follows.
            bestMhz = std::max(bestMhz, std::stod(line.substr(colon + 1)));
        } catch (const std::exception&) {
            // A line the kernel wrote otherwise says nothing.
        }
    }
    return static_cast<int>(bestMhz);
}

}  // namespace

int SystemInfo::processorCount() {
    {
        // The inner block releases the mutex before the machine is asked.
        std::lock_guard lock(TheVersion().mutex);
        if (TheVersion().processors >= 0) return TheVersion().processors;
    }
    const unsigned count = std::thread::hardware_concurrency();
    // hardware_concurrency returns 0 when the count is unknown; callers get 1 then.
    return count == 0 ? 1 : static_cast<int>(count);
}

int SystemInfo::processorFrequency() {
    {
        std::lock_guard lock(TheVersion().mutex);
        // A set value of 0 counts as a figure and is returned; only a negative one leads to the
        // machine's own. The lock ends before the slower file reads, so they do not hold up other
        // getters.
        if (TheVersion().frequency >= 0) return TheVersion().frequency;
    }
    return MachineFrequency();
}

void SystemInfo::SetProcessorFrequency(int mhz) {
    std::lock_guard lock(TheVersion().mutex);
    // Every negative input is stored as -1, which hands the question back to the machine.
    TheVersion().frequency = mhz < 0 ? -1 : mhz;
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    std::lock_guard lock(TheVersion().mutex);
    TheVersion().memory = megabytes < 0 ? -1 : megabytes;
}

void SystemInfo::SetProcessorCount(int count) {
    std::lock_guard lock(TheVersion().mutex);
    TheVersion().processors = count < 0 ? -1 : count;
}

int SystemInfo::systemMemorySize() {
    {
        std::lock_guard lock(TheVersion().mutex);
        if (TheVersion().memory >= 0) return TheVersion().memory;
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a figure it cannot give; the size is then reported as 0.
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying, so the byte count fits even where long has 32 bits: 4'194'304
    // pages of 4096 bytes give 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

std::uint64_t SystemInfo::TotalAllocatedMemory() {
    const struct mallinfo2 info = mallinfo2();
    // Bytes in use within the heap arenas, plus blocks mapped on their own, which the arena
    // figures leave out.
    return info.uordblks + info.hblkhd;
}

std::uint64_t SystemInfo::TotalReservedMemory() {
    const struct mallinfo2 info = mallinfo2();
    // Unlike uordblks, arena also counts freed memory the allocator still holds.
    return info.arena + info.hblkhd;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    std::string id = Prefs::GetString(kDeviceIdKey);
    // A stored value of another form is not returned but replaced below.
    if (IsDeviceId(id)) return id;
    // None yet, or a value no build of ours wrote: a fresh one, kept from now on.
    id = NewDeviceId();
    Prefs::SetString(kDeviceIdKey, id);
    return id;
}

std::string SystemInfo::applicationVersion() {
    std::lock_guard lock(TheVersion().mutex);
    return TheVersion().text;
}

void SystemInfo::SetApplicationVersion(std::string version) {
    std::lock_guard lock(TheVersion().mutex);
    TheVersion().text = std::move(version);
}

std::string SystemInfo::deviceModel() {
    std::lock_guard lock(TheVersion().mutex);
    return TheVersion().model;
}

void SystemInfo::SetDeviceModel(std::string model) {
    std::lock_guard lock(TheVersion().mutex);
    TheVersion().model = std::move(model);
}

float SystemInfo::batteryLevel() {
    std::lock_guard lock(TheVersion().mutex);
    return TheVersion().battery;
}

void SystemInfo::SetBatteryLevel(float level) {
    // Anything outside 0 to 1 (a NaN included) is a device that cannot tell.
    const bool known = level >= 0 && level <= 1;
    std::lock_guard lock(TheVersion().mutex);
    TheVersion().battery = known ? level : -1;
}

int SystemInfo::wifiSignalStrength() {
    std::lock_guard lock(TheVersion().mutex);
    return TheVersion().rssi;
}

void SystemInfo::SetWifiSignalStrength(int rssi) {
    std::lock_guard lock(TheVersion().mutex);
    TheVersion().rssi = rssi;
}

// Each setter locks the mutex itself, so it must not be held here: std::mutex is not recursive.
// The device id in Prefs stays as it is.
void SystemInfo::ResetForTests() {
    SetApplicationVersion(kDefaultVersion);
    SetDeviceModel(kDefaultModel);
    SetBatteryLevel(-1);
    SetWifiSignalStrength(kNoWifi);
    SetProcessorFrequency(-1);
    SetSystemMemorySize(-1);
    SetProcessorCount(-1);
}

}  // namespace host
