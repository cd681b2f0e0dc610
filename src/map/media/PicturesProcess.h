#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton/Singleton.h"
#include "host/widgets/Graphic.h"

namespace host {
class Texture2D;
}

// Stored picture bytes to textures and sprites, and pictures scaled down keeping their aspect
// ratio. Bytes from outside decode only as PNG or JPEG within kMaxBytes and kMaxSide pixels a
// side; anything else gives nothing.
class PicturesProcess : public Singleton<PicturesProcess> {
public:
    static constexpr std::size_t kMaxBytes = 8u * 1024u * 1024u;
    static constexpr int kMaxSide = 4096;

    // Hears the sprite of a download (none when its bytes decode to nothing).
    std::function<void(const std::optional<host::Sprite>&)> getSprite;

    // The picture of standard Base64 text (whitespace between the groups allowed), or nullptr.
    static std::shared_ptr<host::Texture2D> BttetoPic(std::string_view base64);
    // The picture of the bytes, or nullptr.
    static std::shared_ptr<host::Texture2D> BttetoPicByByte(std::span<const std::uint8_t> bytes);
    // A sprite over the whole picture, pivot in the centre; none for bytes that decode to nothing
    // (a tip "照片数据是空的！" for no bytes).
    static std::optional<host::Sprite> BttetoSpriteByByte(std::span<const std::uint8_t> bytes);
    // The bytes of standard Base64 text, at most kMaxBytes; none for anything else.
    static std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);
    // The shorter side brought to its target: wider than high by the height over targetWidth,
    // otherwise by the width over targetHeight; sampled bilinearly.
    static std::shared_ptr<host::Texture2D> ScaleTexture(const host::Texture2D& source, int targetWidth,
                                                         int targetHeight);
    // The sprite's rectangle brought down the same way, sampled from its whole texture; none for
    // no sprite or one without pixels.
    static std::optional<host::Sprite> ScaleTexture(const std::optional<host::Sprite>& source,
                                                    int targetWidth, int targetHeight);
    // The same as a texture, as PNG bytes.
    static std::vector<std::uint8_t> ScaleTextureSmall(const host::Texture2D& source, int targetWidth,
                                                       int targetHeight);

    void successCallback(std::span<const std::uint8_t> bytes);
    void failedCallback(const std::string&) {}
};
