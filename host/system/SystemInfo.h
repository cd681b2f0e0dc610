#pragma once

#include <cstdint>

namespace host {

// Figures of the machine and the process, read when asked.
class SystemInfo {
public:
    static int processorCount();
    // Physical memory in MB.
    static int systemMemorySize();
    // There is no graphics device: 0.
    static int graphicsMemorySize() { return 0; }
    // Bytes the allocator has handed out (in use) and holds from the system (in use and free).
    static std::uint64_t TotalAllocatedMemory();
    static std::uint64_t TotalReservedMemory();
};

}  // namespace host
