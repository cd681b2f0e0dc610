// Random bodies as the circle service's answers, the store's fetched bytes and gzip streams: the
// first byte picks which. Nothing crashes; a malformed answer changes nothing; a photo address is
// only ever fetched as a key under the configured store; a decoded picture is whole and within its
// bounds; a decompressed stream stays within its limit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleAnswers.h"
#include "features/circle/service/CircleJson.h"
#include "features/circle/service/CircleProxy.h"
#include "fuzz/FreshProcess.h"
#include "host/capture/Capture.h"

namespace {

// Whether the body is a JSON object with every key the credential answer reads.
bool WholeCredentialAnswer(const std::string& body) {
    try {
        const nlohmann::json object = CircleJson::Object(body);
        for (const char* key : {"type", "endpoint", "accessKeyId", "accessKeySecret", "token", "bucketName"})
            CircleJson::Text(object, key);
        return true;
    } catch (const CircleJson::Fault&) {
        return false;
    }
}

// Reads every member through the answer conventions, nested texts too, as the handlers do.
void ReadEverything(const std::string& body) {
    try {
        const nlohmann::json value = CircleJson::Parse(body);
        if (!value.is_object()) return;
        for (const auto& [key, member] : value.items()) {
            const std::string text = CircleJson::TextOf(member);
            try {
                CircleJson::Long(value, key.c_str());
            } catch (const CircleJson::Fault&) {
            }
            try {
                if (const auto nested = CircleJson::Nested(value, key.c_str()); nested && nested->is_object())
                    for (const auto& [inner, ignored] : nested->items())
                        CircleJson::Text(*nested, inner.c_str());
            } catch (const CircleJson::Fault&) {
            }
            if (key == "success" && CircleJson::Success(value) != (text == "true")) std::abort();
        }
    } catch (const CircleJson::Fault&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FreshProcess fresh;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 7) {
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
            CircleAnswers::ReadSignInfo(body);
            CircleAnswers::ReadLastSay(body);
            break;
        case 2: {
            // The credential answer: all or nothing.
            CircleProxy::GetAliyunTokenSuc(body);
            const bool taken = CircleProxy::lastTime != 0 || !AliCloudOSS::bucketName.empty() ||
                               !AliCloudOSS::endpoint.empty() || CircleProxy::Send;
            if (CircleJson::Blank(body) || !WholeCredentialAnswer(body)) {
                if (taken || !AliCloudOSS::accessKeyIdUpload.empty() ||
                    !AliCloudOSS::accessKeyIdDownload.empty())
                    std::abort();
            }
            break;
        }
        case 3:
            CircleProxy::newMessageSuc(body);
            if (CircleProxy::CircleNew != (body == "true")) std::abort();
            break;
        case 4:
            ReadEverything(body);
            break;
        case 5: {
            const std::vector<std::uint8_t> bytes(body.begin(), body.end());
            try {
                if (CircleProxy::DecomPress(bytes).size() > CircleProxy::kMaxDecompressed) std::abort();
            } catch (const std::runtime_error&) {
            }
            break;
        }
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
