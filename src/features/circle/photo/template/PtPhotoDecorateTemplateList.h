#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "features/circle/photo/template/PtPhotoDecorateTemplate.h"

// A photo template: the decorations placed on the photo with the colour filter, as the player's
// six slots, the packaged examples and the decoration bar's cells keep them. The list goes to the
// bytes as an int32 count and, per entry, an int32 length and the entry's own bytes.
class PtPhotoDecorateTemplateList {
    PHOTO_TEMPLATE_FIELD(std::string, TemplateName)
    PHOTO_TEMPLATE_FIELD(std::string, TemplatePic)
    PHOTO_TEMPLATE_FIELD(bool, IsStatic)
    PHOTO_TEMPLATE_FIELD(std::int32_t, FilterType)

public:
    // The decorations; has_list() is false until the list is written or read, and a template
    // without a list imports as one with no entries.
    const std::vector<PtPhotoDecorateTemplate>& list() const { return list_; }
    std::vector<PtPhotoDecorateTemplate>& mutable_list() {
        has_list_ = true;
        return list_;
    }
    void Setlist(std::vector<PtPhotoDecorateTemplate> value) {
        list_ = std::move(value);
        has_list_ = true;
    }
    bool has_list() const { return has_list_; }

    static std::vector<std::uint8_t> Write(const PtPhotoDecorateTemplateList& value);
    // The whole template or a WireFormatError: bytes that end inside a field, an entry count
    // beyond the entries present, a negative length, or no bytes at all. Bytes after the list
    // are ignored.
    static PtPhotoDecorateTemplateList Read(std::span<const std::uint8_t> bytes);

    friend bool operator==(const PtPhotoDecorateTemplateList&, const PtPhotoDecorateTemplateList&) = default;

private:
    std::vector<PtPhotoDecorateTemplate> list_;
    bool has_list_ = false;
};
