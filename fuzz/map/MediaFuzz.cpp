// Downloaded media and circle answers: the first byte picks the road (0 voice bytes through
// VoiceProcess::SetData, 1 PNG or JPEG bytes through PicturesProcess with a scale of what decodes,
// as a texture and as a sprite, 2 a "getSignInfo" answer, 3 a "getRoleLastSay" answer, 4 a picture
// in Base64 text), the rest is the input. Nothing crashes or throws; voice fills at most one clip;
// a decoded picture keeps within the side cap.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "features/circle/service/CircleAnswers.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Texture2D.h"
#include "map/media/PicturesProcess.h"
#include "map/media/VoiceProcess.h"

namespace {

void CheckPicture(const std::shared_ptr<host::Texture2D>& picture) {
    if (!picture) return;
    if (picture->width() > PicturesProcess::kMaxSide || picture->height() > PicturesProcess::kMaxSide)
        std::abort();
    (void)PicturesProcess::ScaleTextureSmall(*picture, 8, 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> body(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
        case 0:
            if (VoiceProcess::SetData(body).size() > VoiceProcess::kMaxSamples) std::abort();
            break;
        case 1: {
            CheckPicture(PicturesProcess::BttetoPicByByte(body));
            const auto sprite = PicturesProcess::BttetoSpriteByByte(body);
            if (sprite && !sprite->texture) std::abort();
            (void)PicturesProcess::ScaleTexture(sprite, 8, 8);
            break;
        }
        case 4:
            CheckPicture(PicturesProcess::BttetoPic(text));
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
