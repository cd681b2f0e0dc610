#include "host/capture/Capture.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "host/scene/Screen.h"
#include "host/widgets/RenderTexture.h"

namespace host {
namespace {

Picture Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Picture picture{std::max(width, 0), std::max(height, 0), {}};
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3) {
        picture.rgb[i] = r;
        picture.rgb[i + 1] = g;
        picture.rgb[i + 2] = b;
    }
    return picture;
}

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

Picture Capture::Frame() { return Filled(Screen::width(), Screen::height(), 0, 0, 0); }

Picture Capture::CameraTarget(const Camera& camera, int width, int height) {
    const glm::vec4& c = camera.backgroundColor;
    return Filled(width, height, Channel(c.r), Channel(c.g), Channel(c.b));
}

bool Capture::WritePng(const Picture& picture, const std::filesystem::path& path, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
        error = "not a picture of its size";
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot open " + path.string();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_stdio(&image, file.get(), 0, picture.rgb.data(), 0, nullptr);
    if (!ok) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::optional<Picture> Capture::ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

std::optional<Picture> Capture::DecodePng(std::span<const std::uint8_t> bytes, std::size_t maxBytes,
                                          int maxSide) {
    if (bytes.empty() || bytes.size() > maxBytes) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
        image.height > static_cast<png_uint_32>(maxSide)) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

std::vector<std::uint8_t> Capture::EncodePng(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3)
        return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgb.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgb.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace host
