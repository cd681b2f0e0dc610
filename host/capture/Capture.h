#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

class Camera;

// A picture as 24-bit RGB rows, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Screen and camera captures. Nothing is rendered, so a capture is the picture a renderer would
// start from: the screen's size in black, or a camera's rectangle in its background colour.
class Capture {
public:
    static Picture Frame();
    static Picture CameraTarget(const Camera& camera, int width, int height);

    // Writes the picture as PNG, creating missing folders; false with the reason in error.
    static bool WritePng(const Picture& picture, const std::filesystem::path& path, std::string& error);
    // Reads a PNG back (tests); nullopt when the file is not a readable PNG.
    static std::optional<Picture> ReadPng(const std::filesystem::path& path);
    // A PNG from bytes, refused (nullopt) when the bytes are more than maxBytes, are no PNG, or
    // either side of the picture is 0 or more than maxSide pixels.
    static std::optional<Picture> DecodePng(std::span<const std::uint8_t> bytes, std::size_t maxBytes,
                                            int maxSide);
    // A baseline or progressive JPEG from bytes, refused as DecodePng refuses, and also when the
    // data is damaged anywhere (no partial picture).
    static std::optional<Picture> DecodeJpeg(std::span<const std::uint8_t> bytes, std::size_t maxBytes,
                                             int maxSide);
    // PNG or JPEG, told by the bytes' signature; anything else is refused.
    static std::optional<Picture> DecodeImage(std::span<const std::uint8_t> bytes, std::size_t maxBytes,
                                              int maxSide);
    // The picture as PNG bytes; empty when it cannot be encoded.
    static std::vector<std::uint8_t> EncodePng(const Picture& picture);
};

}  // namespace host
