#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"

#include "core/wire/WireErrors.h"

std::vector<std::uint8_t> PtPhotoDecorateTemplateList::Write(const PtPhotoDecorateTemplateList& value) {
    Bfs bfs;
    value.m_TemplateName.Write(bfs);
    value.m_TemplatePic.Write(bfs);
    value.m_IsStatic.Write(bfs);
    value.m_FilterType.Write(bfs);
    bfs.WriteBool(value.has_list_);
    if (value.has_list_) {
        bfs.WriteInt32(static_cast<std::int32_t>(value.list_.size()));
        for (const auto& entry : value.list_) bfs.WriteBytes(PtPhotoDecorateTemplate::Write(entry));
    }
    return bfs.source();
}

PtPhotoDecorateTemplateList PtPhotoDecorateTemplateList::Read(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw EndOfDataError();
    Bfs bfs({bytes.begin(), bytes.end()});
    PtPhotoDecorateTemplateList value;
    value.m_TemplateName.Read(bfs);
    value.m_TemplatePic.Read(bfs);
    value.m_IsStatic.Read(bfs);
    value.m_FilterType.Read(bfs);
    if (!bfs.ReadBool()) return value;
    const std::int32_t count = bfs.ReadInt32();
    value.has_list_ = true;
    // Each entry costs at least its four length bytes, so a damaged count runs out of bytes
    // long before it runs out of memory: nothing is reserved from it.
    for (std::int32_t i = 0; i < count; ++i)
        value.list_.push_back(PtPhotoDecorateTemplate::Read(bfs.ReadBytes()));
    return value;
}
