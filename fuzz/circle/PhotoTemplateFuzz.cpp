// Random bytes as photo templates, single template entries, the template slots' stored values
// and the stored slot texts: the first byte picks which. Nothing crashes; whatever reads is
// written back to bytes that read as the same record, a slot or example that does not read holds
// no template, and a stored text that decodes encodes back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/wire/WireErrors.h"
#include "features/circle/photo/PlayerDataIO.h"
#include "features/circle/photo/items/STDecorateData.h"
#include "features/circle/photo/items/TemplateDecorateData.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"
#include "fuzz/FreshProcess.h"
#include "host/prefs/Prefs.h"

namespace {

template <class Record>
void ReadWriteRead(std::span<const std::uint8_t> bytes) {
    Record record;
    try {
        record = Record::Read(bytes);
    } catch (const WireFormatError&) {
        return;
    }
    const std::vector<std::uint8_t> written = Record::Write(record);
    if (written.size() > bytes.size()) std::abort();
    // Floats that are NaN never compare equal: compare the bytes of the second writing instead.
    if (Record::Write(Record::Read(written)) != written) std::abort();
}

// A slot's stored text, as a role's template slot reads it back: the text, then the template.
void StoredSlot(std::span<const std::uint8_t> body) {
    const std::string key = "7001photo1";
    host::Prefs::SetString(key, std::string(body.begin(), body.end()));
    const std::optional<std::vector<std::uint8_t>> bytes = PlayerDataIO::GetByteArray(key);
    TemplateDecorateData slot(1);
    if (!bytes) {
        if (slot.HoldsTemplate()) std::abort();
        return;
    }
    if (PlayerDataIO::FromBase64(PlayerDataIO::ToBase64(*bytes)) != *bytes) std::abort();
    slot.SetBytes(*bytes);
    if (!slot.HoldsTemplate() && (slot.GetBytes() || !slot.GetItemName().empty())) std::abort();
    if (slot.HoldsTemplate()) ReadWriteRead<PtPhotoDecorateTemplateList>(*bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FreshProcess fresh;
    const std::span<const std::uint8_t> body(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            ReadWriteRead<PtPhotoDecorateTemplateList>(body);
            break;
        case 1:
            ReadWriteRead<PtPhotoDecorateTemplate>(body);
            break;
        case 3:
            StoredSlot(body);
            break;
        default: {
            TemplateDecorateData slot(2);
            slot.SetBytes(std::vector<std::uint8_t>(body.begin(), body.end()));
            STDecorateData example(30001);
            example.SetBytes(std::vector<std::uint8_t>(body.begin(), body.end()));
            if (slot.HoldsTemplate() != example.Template().has_value()) std::abort();
            if (!slot.HoldsTemplate() && (slot.GetBytes() || !slot.GetItemName().empty())) std::abort();
            break;
        }
    }
    return 0;
}
