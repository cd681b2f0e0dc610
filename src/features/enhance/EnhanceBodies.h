#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/enhance/GemAgreement.h"
#include "host/mvc/Notification.h"

// The bodies the enhancement notifications carry: a boxed int (a slot, a stage), or the int array
// a script or another subsystem hands in its place; a gem agreement, or up to three ints.
namespace EnhanceBodies {

inline std::optional<std::int32_t> Int(const host::Notification& notification) {
    if (const auto* value = notification.BodyAs<std::int32_t>()) return *value;
    if (const auto* list = notification.BodyAs<std::vector<std::int32_t>>())
        if (!list->empty()) return list->front();
    return std::nullopt;
}

inline std::optional<GemAgreement> Agreement(const host::Notification& notification) {
    if (const auto* agreement = notification.BodyAs<GemAgreement>()) return *agreement;
    if (const auto* list = notification.BodyAs<std::vector<std::int32_t>>()) {
        if (list->empty() || list->size() > 3) return std::nullopt;
        GemAgreement agreement;
        agreement.Agreement1 = (*list)[0];
        if (list->size() > 1) agreement.Agreement2 = (*list)[1];
        if (list->size() > 2) agreement.Agreement3 = (*list)[2];
        return agreement;
    }
    return std::nullopt;
}

}  // namespace EnhanceBodies
