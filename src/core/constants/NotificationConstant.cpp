/*
 * Expands the notification list into one array, built on the first call and returned by reference.
 */
#include "core/constants/NotificationConstant.h"

const std::array<const char*, NotificationConstant::kCount>& NotificationConstant::All() {
    static const std::array<const char*, kCount> all = {
#define NOTIFICATION(name, text) name,
#include "core/constants/NotificationConstant.inc"
#undef NOTIFICATION
    };
    return all;
}
