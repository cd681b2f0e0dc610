// Downloaded media and circle answers: the first byte picks the road (0 voice bytes through
// VoiceProcess::SetData, 1 picture bytes through PicturesProcess with a scale of what decodes, 2 a
// "getSignInfo" answer, 3 a "getRoleLastSay" answer), the rest is the input. Nothing crashes or
// throws; voice fills at most one clip; a decoded picture keeps within the side cap.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "features/circle/CircleAnswers.h"
#include "host/widgets/Texture2D.h"
#include "map/media/PicturesProcess.h"
#include "map/media/VoiceProcess.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> body(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0:
            if (VoiceProcess::SetData(body).size() > VoiceProcess::kMaxSamples) std::abort();
            break;
        case 1:
            if (const auto picture = PicturesProcess::BttetoPicByByte(body)) {
                if (picture->width() > PicturesProcess::kMaxSide ||
                    picture->height() > PicturesProcess::kMaxSide)
                    std::abort();
                (void)PicturesProcess::ScaleTextureSmall(*picture, 8, 8);
            }
            break;
        case 2:
            (void)CircleAnswers::ReadSignInfo(text);
            break;
        default:
            (void)CircleAnswers::ReadLastSay(text);
            break;
    }
    return 0;
}
