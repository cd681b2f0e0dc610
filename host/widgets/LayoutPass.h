#pragma once

namespace host {

class LayoutGroup;

// Lays out the enabled layout groups once a frame, after every Update (a frame callback of the
// engine), in the order they were enabled first. A pass looks at the groups only when a canvas was
// made or destroyed, the hierarchy changed shape, something a layout watches changed or a group
// was enabled since the last pass looked: at rest, the groups cost the frame nothing.
class LayoutPass {
public:
    // A group became enabled: it joins the pass once per engine (`joined` keeps the serial of the
    // engine it joined) and the next pass looks again.
    static void Join(LayoutGroup& group, unsigned long long& joined);
    // The pass itself, which the frame callback runs.
    static void Run();
};

}  // namespace host
