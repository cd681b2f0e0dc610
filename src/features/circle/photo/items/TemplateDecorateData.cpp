/*
 * Fills or empties a template slot, keeping its bytes, parsed template and id in step.
 */
#include "features/circle/photo/items/TemplateDecorateData.h"

#include <string>

#include "core/wire/WireErrors.h"
#include "host/log/Log.h"

void TemplateDecorateData::SetBytes(std::optional<std::vector<std::uint8_t>> value) {
    bytes.reset();
    ptList.reset();
    id = -1;
    if (!value) return;
    try {
        ptList = PtPhotoDecorateTemplateList::Read(*value);
    } catch (const WireFormatError& error) {
        host::Log::Error("photo template slot " + std::to_string(Index) +
                         " holds no template: " + error.what());
        return;
    }
    // Moved only after the parse succeeded; the early return above leaves the slot in its cleared
    // state.
    bytes = std::move(value);
    id = 0;
}
