#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/singleton/Singleton.h"

namespace host {
class Texture2D;
}

// Stored picture bytes to textures, and pictures scaled down keeping their aspect ratio. Bytes from
// outside decode only as PNG within kMaxBytes and kMaxSide pixels a side; anything else gives
// nothing.
class PicturesProcess : public Singleton<PicturesProcess> {
public:
    static constexpr std::size_t kMaxBytes = 8u * 1024u * 1024u;
    static constexpr int kMaxSide = 4096;

    // Hears the picture of a download.
    std::function<void(const std::shared_ptr<host::Texture2D>&)> getSprite;

    // The picture of the bytes, or nullptr (a tip "照片数据是空的！" for no bytes).
    static std::shared_ptr<host::Texture2D> BttetoPicByByte(std::span<const std::uint8_t> bytes);
    // The shorter side brought to its target: wider than high by the height over targetWidth,
    // otherwise by the width over targetHeight; sampled bilinearly.
    static std::shared_ptr<host::Texture2D> ScaleTexture(const host::Texture2D& source, int targetWidth,
                                                         int targetHeight);
    // The same, as PNG bytes.
    static std::vector<std::uint8_t> ScaleTextureSmall(const host::Texture2D& source, int targetWidth,
                                                       int targetHeight);

    void successCallback(std::span<const std::uint8_t> bytes);
    void failedCallback(const std::string&) {}
};
