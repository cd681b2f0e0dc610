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

}  // namespace

std::shared_ptr<host::Texture2D> PicturesProcess::BttetoPicByByte(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        PopTips::ShowPopTips("照片数据是空的！");
        return nullptr;
    }
    const auto picture = host::Capture::DecodePng(bytes, kMaxBytes, kMaxSide);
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
    const float width = static_cast<float>(source.width());
    const float height = static_cast<float>(source.height());
    const float factor =
        width > height ? height / static_cast<float>(targetWidth) : width / static_cast<float>(targetHeight);
    if (!(factor > 0) || !std::isfinite(factor)) return nullptr;
    const int newWidth = static_cast<int>(width / factor);
    const int newHeight = static_cast<int>(height / factor);
    if (newWidth <= 0 || newHeight <= 0 || newWidth > kMaxSide || newHeight > kMaxSide) return nullptr;
    auto scaled = std::make_shared<host::Texture2D>(source.Name(), newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x)
            scaled->SetPixel(x, y,
                             Bilinear(source, static_cast<float>(x) / static_cast<float>(newWidth),
                                      static_cast<float>(y) / static_cast<float>(newHeight)));
    scaled->Apply();
    return scaled;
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
    const auto texture = bytes.empty() ? nullptr : BttetoPicByByte(bytes);
    if (auto listener = getSprite) listener(texture);
}
