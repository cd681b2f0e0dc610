#pragma once

namespace host {

// The size of the screen in pixels. No window exists here: whoever renders, or a test, sets it.
struct Screen {
    static inline int width = 2340;
    static inline int height = 1080;
};

}  // namespace host
