/*
 * Builds flat-coloured pictures and moves them to and from PNG and JPEG through libpng and
 * libjpeg. Pictures travel as tightly packed RGB, width * height * 3 bytes, and the two PNG
 * writers refuse a picture that breaks this. The decoders that take bytes check the input size
 * first, then the sides from the header, and only then allocate pixels. libpng reports failure by
 * return value, while libjpeg's errors come back through a jump that JpegDecode catches.
 * DecodeImage picks a decoder by signature and leaves the checking to it.
 */
#include "host/capture/Capture.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

// jpeglib.h needs the standard types declared before it.
#include <jpeglib.h>

#include "host/scene/Screen.h"
#include "host/widgets/RenderTexture.h"

namespace host {
namespace {

// Negative sides become 0, which gives an empty picture. A 2 by 3 picture takes 18 bytes; the cast
// keeps the product out of int arithmetic.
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

// Clamps first, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5,
// cut to 255.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// libjpeg reports errors through a callback that must not return; it jumps back to the decoder,
// which keeps no C++ object alive across the jump. Warnings (damaged data) end the decoding too.
struct JpegErrors {
    // Has to stay the first member: JpegFail gets a pointer to it and casts that to the whole
    // struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

// libjpeg gives warnings level -1 and trace messages 0 or more, so traces pass unheeded.
void JpegMessage(j_common_ptr info, int level) {
    if (level < 0) JpegFail(info);
}

void JpegSilent(j_common_ptr) {}

// The decoding proper, in a frame of plain data only, so that a jump back skips no destructor.
// The rows land in the caller's picture, sized once the header is read.
bool JpegDecode(const std::uint8_t* data, std::size_t size, int maxSide, Picture* out) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    // Fills in the default handlers, so the replacements have to follow it.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFail;
    errors.manager.emit_message = JpegMessage;
    errors.manager.output_message = JpegSilent;
    // Armed before the first library call that can fail. A jump lands here with a non-zero value;
    // the decoder's memory is released, and the caller drops whatever rows the picture already
    // holds.
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // A small picture needs little working memory; a crafted header asking for more fails.
    info.mem->max_memory_to_use = 64L * 1024L * 1024L;
    // The source reads straight from the caller's bytes, which must stay in place until the
    // decoding ends.
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0 ||
        info.image_width > static_cast<JDIMENSION>(maxSide) ||
        info.image_height > static_cast<JDIMENSION>(maxSide)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Has to be set after the header is read and before the start. A greyscale picture comes out
    // as RGB too; a colour space libjpeg cannot convert ends in JpegFail.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The buffer below counts on three bytes a pixel at the header's size.
    if (info.output_components != 3 || info.output_width != info.image_width ||
        info.output_height != info.image_height) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->rgb.resize(static_cast<std::size_t>(out->width) * static_cast<std::size_t>(out->height) * 3);
    // One row at a time: with width 4, row 2 starts at byte 2 * 4 * 3 = 24.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->rgb.data() + static_cast<std::size_t>(info.output_scanline) *
                                             static_cast<std::size_t>(out->width) * 3;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    // Reads on to the end marker, so damage found after the last row still ends in a jump and a
    // refusal.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// unique_ptr does not call this for null, so a failed fopen needs no special care.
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
    // Written beside the target under another name and renamed over it: a reader never finds half
    // a picture, and a failed write leaves the old file as it was.
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        File file(std::fopen(partial.c_str(), "wb"));
        if (!file) {
            error = "cannot open " + partial.string();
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
            // Closed before the removal, as some platforms do not delete an open file.
            file.reset();
            std::filesystem::remove(partial, ec);
            return false;
        }
        // Bytes may still sit in the stdio buffer, so a full disk can show up only here, before
        // the rename.
        if (std::fflush(file.get()) != 0 || std::ferror(file.get()) != 0) {
            error = "cannot write " + partial.string();
            file.reset();
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        error = "cannot rename " + partial.string() + " to " + path.filename().string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

// The begin call reads the header and the finish call the pixels. The format is set in between,
// because PNG_IMAGE_SIZE and the conversion to RGB depend on it.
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
    // Tested before the buffer is sized: a maxSide of 4096 keeps it to 4096 * 4096 * 3 = 50331648
    // bytes.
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

std::optional<Picture> Capture::DecodeJpeg(std::span<const std::uint8_t> bytes, std::size_t maxBytes,
                                           int maxSide) {
    // JpegDecode casts maxSide to unsigned, where a negative limit would turn huge.
    if (bytes.empty() || bytes.size() > maxBytes || maxSide <= 0) return std::nullopt;
    Picture picture;
    if (!JpegDecode(bytes.data(), bytes.size(), maxSide, &picture)) return std::nullopt;
    return picture;
}

std::optional<Picture> Capture::DecodeImage(std::span<const std::uint8_t> bytes, std::size_t maxBytes,
                                            int maxSide) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
    // The length test comes first, since std::equal reads as many bytes as the signature has.
    if (bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin()))
        return DecodePng(bytes, maxBytes, maxSide);
    if (bytes.size() >= sizeof kJpeg && std::equal(std::begin(kJpeg), std::end(kJpeg), bytes.begin()))
        return DecodeJpeg(bytes, maxBytes, maxSide);
    return std::nullopt;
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
    // With no memory given, libpng only works out the size; the second call fills the buffer and
    // sets size to what it wrote.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgb.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgb.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace host
