#pragma once

#include <array>
#include <cstddef>

// The names of the facade notifications, from the one list in NotificationConstant.inc. Call sites
// name a notification by its constant, never by a literal.
struct NotificationConstant {
#define NOTIFICATION(name, text) static constexpr const char* name = text;
#include "core/constants/NotificationConstant.inc"
#undef NOTIFICATION

    static constexpr std::size_t kCount = 0
#define NOTIFICATION(name, text) +1
#include "core/constants/NotificationConstant.inc"
#undef NOTIFICATION
        ;

    // Every constant in declaration order.
    static const std::array<const char*, kCount>& All();
};
