#include "host/system/SystemInfo.h"

#include <malloc.h>
#include <unistd.h>

#include <thread>

namespace host {

int SystemInfo::processorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}

int SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

std::uint64_t SystemInfo::TotalAllocatedMemory() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::uint64_t SystemInfo::TotalReservedMemory() {
    const struct mallinfo2 info = mallinfo2();
    return info.arena + info.hblkhd;
}

}  // namespace host
