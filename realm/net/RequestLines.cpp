#include "realm/net/RequestLines.h"

#include <atomic>

namespace realm {

namespace {

// Set once at start-up, read by the server's reader threads.
std::atomic<bool> shown{false};

}  // namespace

void RequestLines::Show(bool on) { shown.store(on, std::memory_order_relaxed); }

bool RequestLines::Shown() { return shown.load(std::memory_order_relaxed); }

}  // namespace realm
