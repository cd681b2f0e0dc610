/*
 * Turns a decoration into bytes and back by running the header's field list through a write macro
 * and a read macro.
 */
#include "features/circle/photo/template/PtPhotoDecorateTemplate.h"

#include "core/wire/WireErrors.h"

std::vector<std::uint8_t> PtPhotoDecorateTemplate::Write(const PtPhotoDecorateTemplate& value) {
    Bfs bfs;
    value.WriteTo(bfs);
    return bfs.source();
}

PtPhotoDecorateTemplate PtPhotoDecorateTemplate::Read(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw EndOfDataError();
    // The span is copied into the stream, so the caller's bytes need not outlive the call.
    Bfs bfs({bytes.begin(), bytes.end()});
    PtPhotoDecorateTemplate entry;
    entry.ReadFrom(bfs);
    return entry;
}

void PtPhotoDecorateTemplate::WriteTo(Bfs& bfs) const {
// Expands to m_ID.Write(bfs), m_PicName.Write(bfs) and so on. ReadFrom walks the same list, so
// both orders match; reordering the list changes the byte format.
#define WRITE_FIELD(type, name) m_##name.Write(bfs);
    PT_PHOTO_DECORATE_TEMPLATE_FIELDS(WRITE_FIELD)
#undef WRITE_FIELD
}

void PtPhotoDecorateTemplate::ReadFrom(Bfs& bfs) {
#define READ_FIELD(type, name) m_##name.Read(bfs);
    PT_PHOTO_DECORATE_TEMPLATE_FIELDS(READ_FIELD)
#undef READ_FIELD
}
