/*
 * Loads a packaged example's bytes and parses them into the template that the bar item shows.
 */
#include "features/circle/photo/items/STDecorateData.h"

#include <string>

#include "assets/ResourcesMgr.h"
#include "core/wire/WireErrors.h"
#include "features/circle/photo/DecoratePo.h"
#include "host/log/Log.h"

void STDecorateData::SetBytes(std::vector<std::uint8_t> aa) {
    mBytes = std::move(aa);
    // Emptied before parsing, so a failed read cannot leave the previous template beside the new
    // bytes. The bytes themselves are kept even then.
    mList.reset();
    try {
        mList = PtPhotoDecorateTemplateList::Read(mBytes);
    } catch (const WireFormatError& error) {
        host::Log::Error("photo example " + std::to_string(mID) + " holds no template: " + error.what());
    }
}

std::optional<std::vector<std::uint8_t>> STDecorateData::ReadExample(const DecoratePo& row) {
    const std::optional<std::string> resource = row.ExampleResource();
    if (!resource) return std::nullopt;
    const std::optional<std::string> text = ResourcesMgr::LoadText(*resource);
    if (!text) {
        host::Log::Error("photo example " + std::to_string(row.id) + " missing: " + *resource);
        return std::nullopt;
    }
    // Copied by the string's length, so zero bytes inside the template do not cut it short.
    return std::vector<std::uint8_t>(text->begin(), text->end());
}
