#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "features/circle/photo/template/TemplateField.h"

// One decoration of a photo template, the fourteen fields in the order of its bytes: the
// decoration row, its picture, where it sits on the photo canvas (PosZ is always 0), its mirror
// scale, rotation, size and label. Each field is a presence byte and, when present, the value.
class PtPhotoDecorateTemplate {
#define PT_PHOTO_DECORATE_TEMPLATE_FIELDS(FIELD) \
    FIELD(std::int32_t, ID)                      \
    FIELD(std::string, PicName)                  \
    FIELD(float, PosX)                           \
    FIELD(float, PosY)                           \
    FIELD(float, PosZ)                           \
    FIELD(float, MirrorX)                        \
    FIELD(float, QuaternionX)                    \
    FIELD(float, QuaternionY)                    \
    FIELD(float, QuaternionZ)                    \
    FIELD(float, QuaternionW)                    \
    FIELD(float, TargetW)                        \
    FIELD(float, TargetH)                        \
    FIELD(std::string, Txt)                      \
    FIELD(float, TxtScale)
    PT_PHOTO_DECORATE_TEMPLATE_FIELDS(PHOTO_TEMPLATE_FIELD)

public:
    static std::vector<std::uint8_t> Write(const PtPhotoDecorateTemplate& value);
    // Throws a WireFormatError for bytes that end inside a field, and for no bytes at all; bytes
    // after the last field are ignored.
    static PtPhotoDecorateTemplate Read(std::span<const std::uint8_t> bytes);

    void WriteTo(Bfs& bfs) const;
    void ReadFrom(Bfs& bfs);

    friend bool operator==(const PtPhotoDecorateTemplate&, const PtPhotoDecorateTemplate&) = default;
};
