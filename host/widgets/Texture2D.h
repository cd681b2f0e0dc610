#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "host/scene/Component.h"

namespace host {

// A texture whose pixels live in memory: 32-bit pixels with 8 bits for each of alpha, red, green
// and blue. Reads and writes outside the texture do nothing (a read gives none), so a caller's
// rectangle that overhangs the texture cannot reach past its pixels. Apply stands for the upload
// to the graphics card; it is counted.
class Texture2D {
public:
    Texture2D(std::string name, int width, int height);

    const std::string& Name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::optional<glm::vec4> GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // The alpha byte alone (0 to 255); none outside.
    std::optional<std::uint8_t> Alpha(int x, int y) const;
    void SetAlpha(int x, int y, std::uint8_t alpha);
    // The colours of another texture at the same coordinates, where both have pixels.
    void CopyFrom(const Texture2D& other);
    void Fill(const glm::vec4& color);

    void Apply() { ++applies_; }
    int Applies() const { return applies_; }

    // The row-major pixels, bottom row first.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

    static std::uint32_t Pack(const glm::vec4& color);
    static glm::vec4 Unpack(std::uint32_t pixel);

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    int applies_ = 0;
};

// The pixels behind a widget: on an image's object the readable texture of its sprite; on a raw
// image's object the texture it shows.
class TexturePixels : public Component {
public:
    std::shared_ptr<Texture2D> texture;
};

}  // namespace host
