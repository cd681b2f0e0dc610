// Random dress texts: the first byte picks the reader (a texture name, a resource's model text with
// a gender, a face id, the follow distance's tuning text), the rest is its input. Each answers or refuses;
// never a crash or a sanitizer report.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "world/ai/AIPlayerFollowCaptain.h"
#include "world/characters/DressTextureNames.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// Keeps the answers from being optimised away.
volatile std::size_t sink = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0:
            if (const auto names = DressTextureNames::Of(text)) {
                const std::size_t length = names->BodyBundle().size() + names->BodyFolder().size() +
                                           names->FaceBundle(3).size() + names->FaceFolder().size() +
                                           names->SpecularBundle().size() + names->SpecularAsset().size();
                sink = length;
            }
            break;
        case 1: {
            const std::int32_t gender = text.empty() ? 0 : static_cast<std::uint8_t>(text[0]) % 3;
            (void)SceneObjectFactory::GenderModelId(text.empty() ? text : text.substr(1), 1201, gender);
            break;
        }
        case 2: {
            const float distance = AIPlayerFollowCaptain::followDistance(std::string(text));
            sink = std::isnan(distance) ? 0 : 1;
            break;
        }
        default: {
            std::int32_t faceId = 0;
            std::memcpy(&faceId, text.data(), text.size() < sizeof faceId ? text.size() : sizeof faceId);
            for (const std::int32_t digit : SceneObjectFactory::GetFaceIds(faceId)) {
                sink = static_cast<std::size_t>(digit + 9);
            }
            break;
        }
    }
    return 0;
}
