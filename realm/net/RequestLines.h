#pragma once

namespace realm {

// The desks' raw request lines ("quest request 5000 [FF FF FF FF]"): a view of the wire for
// whoever works on a desk or follows a scenario, not part of a run's story. The realm executable
// prints them with --print-requests; the desks' other lines (what they answered, what happened)
// do not depend on it.
class RequestLines {
public:
    static void Show(bool on);
    static bool Shown();
};

}  // namespace realm
