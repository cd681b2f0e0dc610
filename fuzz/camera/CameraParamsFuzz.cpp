// The camera's start-view text of a scene row or a cutscene action ("350|35"): whatever it holds,
// it is read as two integers or refused with std::invalid_argument, and what is read prints back
// to the same numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "camera/CameraParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const CameraStartView view = CameraParams::ParseStartView(text);
        const std::string again = std::to_string(view.yaw) + "|" + std::to_string(view.pitch);
        const CameraStartView reread = CameraParams::ParseStartView(again);
        if (reread.yaw != view.yaw || reread.pitch != view.pitch) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
