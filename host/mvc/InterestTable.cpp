/*
 * Logs an error when a notification's body does not fit its handler, naming both types in readable
 * form through the C++ ABI demangler.
 */
#include "host/mvc/InterestTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "host/log/Log.h"

namespace host {

namespace {

std::string Readable(const char* mangled) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it is released with std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

}  // namespace

void LogRefusedBody(const std::string& mediator, const Notification& notification, const char* expected) {
    // An empty std::any reports its type as void, so it is worded separately.
    const std::string got = notification.Body().has_value() ? Readable(notification.Body().type().name())
                                                            : std::string("no body");
    Log::Error(mediator + ": " + notification.Name() + " carries " + got + ", its handler takes " +
               Readable(expected));
}

}  // namespace host
