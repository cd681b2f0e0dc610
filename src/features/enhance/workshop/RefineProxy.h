#pragma once

#include <cstdint>

#include "host/mvc/Proxy.h"

// What a refine level gives, for the features that show refined items.
class RefineProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "RefineProxy";
    RefineProxy();
    static RefineProxy* Current();

    // The raise of the base attributes at a refine level, as a fraction (0.05 for +5 %): the
    // refine table's row with id level + 1; 0 when the table has no such row.
    static float GetPropertyRaise(std::int32_t level);
};
