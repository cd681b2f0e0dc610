/*
 * Keeps an image as one row-major array of packed 32-bit pixels and converts to and from float
 * colours at its edge. Single-pixel access checks the coordinates before computing y * width + x.
 * None of the writes here counts as an upload; that takes a separate Apply.
 */
#include "host/widgets/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Clamping first keeps the result within 0 to 255, so it cannot spill into a neighbouring channel
// when shifted.
std::uint32_t Byte(float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Negative sizes become 0, giving an empty texture. The pixel count relies on width_ and height_
// being declared before pixels_, and starts every pixel as transparent black.
Texture2D::Texture2D(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

// Alpha takes the top byte, then red, green and blue: (1, 0.5, 0, 1) packs to 0xFFFF8000.
std::uint32_t Texture2D::Pack(const glm::vec4& color) {
    return Byte(color.a) << 24 | Byte(color.r) << 16 | Byte(color.g) << 8 | Byte(color.b);
}

glm::vec4 Texture2D::Unpack(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 0xffu) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

std::optional<glm::vec4> Texture2D::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return std::nullopt;
    return Unpack(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Texture2D::SetPixel(int x, int y, const glm::vec4& color) {
    if (Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = Pack(color);
}

std::optional<std::uint8_t> Texture2D::Alpha(int x, int y) const {
    if (!Contains(x, y)) return std::nullopt;
    return static_cast<std::uint8_t>(pixels_[static_cast<std::size_t>(y) * width_ + x] >> 24);
}

void Texture2D::SetAlpha(int x, int y, std::uint8_t alpha) {
    if (!Contains(x, y)) return;
    std::uint32_t& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Clears the old alpha and leaves the colour bits as they were.
    pixel = (pixel & 0x00ffffffu) | static_cast<std::uint32_t>(alpha) << 24;
}

void Texture2D::CopyFrom(const Texture2D& other) {
    const int w = std::min(width_, other.width_);
    const int h = std::min(height_, other.height_);
    // Goes row by row because the two textures may differ in width, so each needs its own row
    // offset.
    for (int y = 0; y < h; ++y)
        std::copy_n(other.pixels_.begin() + static_cast<std::ptrdiff_t>(y) * other.width_, w,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_);
}

void Texture2D::Fill(const glm::vec4& color) { std::fill(pixels_.begin(), pixels_.end(), Pack(color)); }

}  // namespace host
