/*
 * Keeps the bound thread's id in one atomic, so IsCurrent can be asked from a thread other than
 * the one that binds.
 */
#include "host/scene/MainThread.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace host {

namespace {
std::atomic<std::thread::id> bound{};
}  // namespace

void MainThread::Bind() { bound.store(std::this_thread::get_id()); }

void MainThread::Unbind() { bound.store(std::thread::id{}); }

bool MainThread::IsCurrent() {
    const std::thread::id thread = bound.load();
    // A default-made id belongs to no running thread, so it stands for "unbound".
    return thread == std::thread::id{} || thread == std::this_thread::get_id();
}

void MainThread::Refuse(std::string_view who) {
    throw std::logic_error(std::string(who) + " is used off the main thread");
}

}  // namespace host
