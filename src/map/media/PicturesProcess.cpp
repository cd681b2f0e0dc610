#include "map/media/PicturesProcess.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "host/capture/Capture.h"
#include "host/widgets/Texture2D.h"
#include "ui/tips/PopTips.h"

namespace {

glm::vec4 At(const host::Texture2D& texture, int x, int y) {
    x = std::clamp(x, 0, texture.width() - 1);
    y = std::clamp(y, 0, texture.height() - 1);
    return texture.GetPixel(x, y).value_or(glm::vec4(0));
}

// The texture sampled between its pixel centres at (u, v) in [0, 1].
glm::vec4 Bilinear(const host::Texture2D& texture, float u, float v) {
    const float x = u * static_cast<float>(texture.width()) - 0.5f;
    const float y = v * static_cast<float>(texture.height()) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const glm::vec4 bottom = glm::mix(At(texture, x0, y0), At(texture, x0 + 1, y0), fx);
    const glm::vec4 top = glm::mix(At(texture, x0, y0 + 1), At(texture, x0 + 1, y0 + 1), fx);
    return glm::mix(bottom, top, fy);
}

// The scaled size of a source of the given size, or none when it is out of range.
std::optional<glm::ivec2> ScaledSize(float width, float height, int targetWidth, int targetHeight) {
    const float factor =
        width > height ? height / static_cast<float>(targetWidth) : width / static_cast<float>(targetHeight);
    if (!(factor > 0) || !std::isfinite(factor)) return std::nullopt;
    const float newWidth = width / factor;
    const float newHeight = height / factor;
    if (!(newWidth >= 1) || !(newHeight >= 1) || newWidth > PicturesProcess::kMaxSide ||
        newHeight > PicturesProcess::kMaxSide)
        return std::nullopt;
    return glm::ivec2(static_cast<int>(newWidth), static_cast<int>(newHeight));
}

std::shared_ptr<host::Texture2D> Sampled(const host::Texture2D& source, glm::ivec2 size) {
    auto scaled = std::make_shared<host::Texture2D>(source.Name(), size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            scaled->SetPixel(x, y,
                             Bilinear(source, static_cast<float>(x) / static_cast<float>(size.x),
                                      static_cast<float>(y) / static_cast<float>(size.y)));
    scaled->Apply();
    return scaled;
}

host::Sprite WholeSprite(std::shared_ptr<const host::Texture2D> texture) {
    host::Sprite sprite;
    sprite.atlas = "";
    sprite.name = texture->Name();
    sprite.pixelSize = glm::vec2(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    sprite.texture = std::move(texture);
    sprite.pivot = glm::vec2(0.5f, 0.5f);
    return sprite;
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PicturesProcess::DecodeBase64(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t group = 0;
    int held = 0;
    int padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            // Padding closes the last group only.
            if (held < 2 || ++padding + held > 4) return std::nullopt;
            continue;
        }
        const int value = Sextet(c);
        if (value < 0 || padding > 0) return std::nullopt;
        group = group << 6 | static_cast<std::uint32_t>(value);
        if (++held == 4) {
            if (bytes.size() + 3 > kMaxBytes) return std::nullopt;
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            held = 0;
        }
    }
    if (held == 1 || (padding > 0 && held + padding != 4)) return std::nullopt;
    if (held > 1) {
        if (bytes.size() + static_cast<std::size_t>(held - 1) > kMaxBytes) return std::nullopt;
        group <<= 6 * (4 - held);
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (held == 3) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    }
    return bytes;
}

std::shared_ptr<host::Texture2D> PicturesProcess::BttetoPic(std::string_view base64) {
    const auto bytes = DecodeBase64(base64);
    if (!bytes) return nullptr;
    return BttetoPicByByte(*bytes);
}

std::optional<host::Sprite> PicturesProcess::BttetoSpriteByByte(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        PopTips::ShowPopTips("照片数据是空的！");
        return std::nullopt;
    }
    auto texture = BttetoPicByByte(bytes);
    if (!texture) return std::nullopt;
    return WholeSprite(std::move(texture));
}

std::shared_ptr<host::Texture2D> PicturesProcess::BttetoPicByByte(std::span<const std::uint8_t> bytes) {
    const auto picture = host::Capture::DecodeImage(bytes, kMaxBytes, kMaxSide);
    if (!picture) return nullptr;
    auto texture = std::make_shared<host::Texture2D>("photo", picture->width, picture->height);
    for (int row = 0; row < picture->height; ++row) {
        // The picture's rows run from the top, the texture's from the bottom.
        const int y = picture->height - 1 - row;
        for (int x = 0; x < picture->width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(picture->width) +
                                    static_cast<std::size_t>(x)) *
                                   3;
            texture->SetPixel(x, y,
                              glm::vec4(picture->rgb[at] / 255.0f, picture->rgb[at + 1] / 255.0f,
                                        picture->rgb[at + 2] / 255.0f, 1.0f));
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<host::Texture2D> PicturesProcess::ScaleTexture(const host::Texture2D& source, int targetWidth,
                                                               int targetHeight) {
    const auto size = ScaledSize(static_cast<float>(source.width()), static_cast<float>(source.height()),
                                 targetWidth, targetHeight);
    return size ? Sampled(source, *size) : nullptr;
}

std::optional<host::Sprite> PicturesProcess::ScaleTexture(const std::optional<host::Sprite>& source,
                                                          int targetWidth, int targetHeight) {
    if (!source || !source->texture) return std::nullopt;
    const auto size = ScaledSize(source->pixelSize.x, source->pixelSize.y, targetWidth, targetHeight);
    if (!size) return std::nullopt;
    return WholeSprite(Sampled(*source->texture, *size));
}

std::vector<std::uint8_t> PicturesProcess::ScaleTextureSmall(const host::Texture2D& source, int targetWidth,
                                                             int targetHeight) {
    const auto scaled = ScaleTexture(source, targetWidth, targetHeight);
    if (!scaled) return {};
    host::Picture picture{scaled->width(), scaled->height(), {}};
    picture.rgb.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) *
                        3);
    for (int row = 0; row < picture.height; ++row) {
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec4 c = scaled->GetPixel(x, picture.height - 1 - row).value_or(glm::vec4(0));
            for (float channel : {c.r, c.g, c.b})
                picture.rgb.push_back(
                    static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
        }
    }
    return host::Capture::EncodePng(picture);
}

void PicturesProcess::successCallback(std::span<const std::uint8_t> bytes) {
    auto texture = BttetoPicByByte(bytes);
    const std::optional<host::Sprite> sprite =
        texture ? std::optional<host::Sprite>(WholeSprite(std::move(texture))) : std::nullopt;
    if (auto listener = getSprite) listener(sprite);
}
