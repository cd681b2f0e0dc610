#pragma once

#include <string>

#include "core/wire/WireErrors.h"

// A value from the wire that a model loops over, sizes by or counts on, checked where it enters
// the model: outside low..high the message is malformed, so that the dispatch logs it and the
// model is left as it was.
template <class V>
V CheckedWireValue(V value, V low, V high, const char* what) {
    if (value < low || value > high)
        throw WireFormatError(std::string(what) + " " + std::to_string(value) + " is outside " +
                              std::to_string(low) + ".." + std::to_string(high));
    return value;
}
