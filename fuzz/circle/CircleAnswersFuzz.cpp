// Random bodies as the circle's photo answers and the store's fetched bytes: the first byte picks
// which. Nothing crashes; a photo address is only ever fetched as a key under the configured
// store, and a decoded picture is whole and within its bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "features/circle/AliCloudOSS.h"
#include "features/circle/CircleAnswers.h"
#include "fuzz/FreshProcess.h"
#include "host/capture/Capture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FreshProcess fresh;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: {
            AliCloudOSS::base = "https://store.example/photos/";
            if (const auto addr = CircleAnswers::ReadPhotoAddr(body)) {
                const std::string url = AliCloudOSS::ObjectUrl(*addr);
                if (!url.empty() && (url != AliCloudOSS::base + *addr || !AliCloudOSS::IsStoreKey(*addr)))
                    std::abort();
            }
            break;
        }
        case 1:
            // Success is only ever read from a JSON object.
            if (CircleAnswers::ReadUploadSuccess(body) && !CircleAnswers::ReadPhotoAddr(body)) std::abort();
            break;
        default: {
            const std::vector<std::uint8_t> bytes(body.begin(), body.end());
            if (const PhotoTexture picture = AliCloudOSS::DecodePicture(bytes)) {
                if (picture->width <= 0 || picture->height <= 0 ||
                    picture->width > AliCloudOSS::kMaxPictureSide ||
                    picture->height > AliCloudOSS::kMaxPictureSide)
                    std::abort();
                if (picture->rgb.size() != static_cast<std::size_t>(picture->width) * picture->height * 3)
                    std::abort();
            }
        }
    }
    return 0;
}
