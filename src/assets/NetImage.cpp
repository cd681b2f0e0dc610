/*
 * Shows pictures by address. A cached one appears within the SetUrl call; any other is downloaded
 * by the control's own client, which Update polls, and reaches Show through the completion
 * callback. Only the size is read here, from the file's header: the raw image gets the address as
 * its texture, and the rectangle takes the native pixel size. The cache is shared, so a picture
 * one control fetched needs no download in the next.
 */
#include "assets/NetImage.h"

#include "base/singleton/TestReset.h"
#include "host/http/HttpClient.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

std::map<std::string, NetTexture>& Cache() {
    static std::map<std::string, NetTexture> cache;
    return cache;
}

bool Fetchable(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Most significant byte first, as PNG and JPEG store numbers: 0x01 0x40 gives 320. The caller has
// to check that at + count lies within the bytes.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Sizes above this are taken for damaged headers.
constexpr std::uint32_t kMaxSide = 1u << 16;

[[maybe_unused]] const bool kNetImageResetFiled = TestReset::File(&NetImage::ResetForTests);

}  // namespace

std::optional<NetTexture> NetImage::ReadImageSize(std::string_view bytes) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    std::uint32_t width = 0, height = 0;
    if (bytes.starts_with(kPng)) {
        // After the 8-byte signature come the chunk's length and its type, 4 bytes each, so the
        // type stands at 12, the width at 16 and the height at 20, ending at 24.
        if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
        width = BigEndian(bytes, 16, 4);
        height = BigEndian(bytes, 20, 4);
    } else if (bytes.size() >= 4 && static_cast<std::uint8_t>(bytes[0]) == 0xFF &&
               static_cast<std::uint8_t>(bytes[1]) == 0xD8) {
        // Segments up to the first frame header, which holds the size.
        std::size_t at = 2;
        for (;;) {
            while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) != 0xFF) ++at;
            while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xFF) ++at;
            if (at + 3 > bytes.size()) return std::nullopt;
            const std::uint8_t marker = static_cast<std::uint8_t>(bytes[at]);
            const std::uint32_t length = BigEndian(bytes, at + 1, 2);
            // Image data (0xDA) or the end of the image (0xD9) before a frame header leaves no
            // size to find. A length counts its own two bytes, so less than 2 is damaged.
            if (marker == 0xD9 || marker == 0xDA || length < 2) return std::nullopt;
            const bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                if (length < 7 || at + 8 > bytes.size()) return std::nullopt;
                // Between the marker and the height lie the length (2 bytes) and the sample
                // precision (1).
                height = BigEndian(bytes, at + 4, 2);
                width = BigEndian(bytes, at + 6, 2);
                break;
            }
            // A marker at 3 with length 16 continues the search at 20.
            at += 1 + length;
        }
    } else {
        return std::nullopt;
    }
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return NetTexture{{}, static_cast<int>(width), static_cast<int>(height)};
}

void NetImage::SetUrl(const std::string& url) {
    if (auto it = Cache().find(url); it != Cache().end()) {
        Show(it->second);
        return;
    }
    if (!Fetchable(url)) return;
    if (!client_) {
        client_ = std::make_unique<host::HttpClient>([] {
            host::Engine* engine = host::Engine::Current();
            return engine ? engine->RealtimeSinceStartup() : 0.0;
        });
    }
    host::HttpClient::DownloadOptions options;
    options.maxBytes = kMaxBodyBytes;
    host::Handle<NetImage> self(this);
    client_->Download(url, options, [self, url](host::HttpResult result) {
        if (!self || !result.ok) return;
        std::optional<NetTexture> texture = ReadImageSize(result.body);
        if (!texture) return;
        texture->url = url;
        Cache()[url] = *texture;
        self->Show(*texture);
    });
}

void NetImage::Show(const NetTexture& texture) {
    shown_ = texture;
    if (auto* image = GetGameObject().GetComponent<host::RawImage>()) image->texture = texture.url;
    if (auto* rect = GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta({static_cast<float>(texture.width), static_cast<float>(texture.height)});
}

void NetImage::Update() {
    if (client_) client_->Poll();
}

// Defined here, where HttpClient is a complete type, because the unique_ptr has to delete it.
NetImage::NetImage() = default;
NetImage::~NetImage() = default;

const std::map<std::string, NetTexture>& NetImage::s_CacheTexture() { return Cache(); }

void NetImage::ResetForTests() { Cache().clear(); }
