#include "role/ResourcePointMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "role/ResourcePointProxy.h"

namespace Message {

ResourcePointRecord ResourcePointRecord::Read(ByteArray& msg) {
    ResourcePointRecord record;
    record.id = msg.ReadVarint32();
    record.value = msg.ReadVarint32();
    record.total = msg.ReadLong();
    return record;
}

AllResourcePointRecord AllResourcePointRecord::Read(ByteArray& msg) {
    AllResourcePointRecord record;
    const std::int16_t count = msg.ReadShort();
    if (count <= 0) return record;
    record.points.reserve(msg.ReservableEntries(count, 10));  // ten bytes an entry at least
    for (std::int16_t i = 0; i < count; ++i) record.points.push_back(ResourcePointRecord::Read(msg));
    return record;
}

void ResourcePointMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_POINT_INFO), &ResourcePointMessage::AllResourcePoint);
    table.Register(Opcode(ProtocolOut::CMD_POINT_ATTR), &ResourcePointMessage::ResourceAttribute);
}

void ResourcePointMessage::AllResourcePoint(ByteArray& msg) {
    const AllResourcePointRecord record = AllResourcePointRecord::Read(msg);
    ResourcePointProxy* proxy = ResourcePointProxy::Current();
    if (!proxy) return;
    for (const ResourcePointRecord& point : record.points)
        proxy->SetNumById(point.id, point.value, point.total);
    proxy->updateAllPoint();
}

void ResourcePointMessage::ResourceAttribute(ByteArray& msg) {
    const ResourcePointRecord point = ResourcePointRecord::Read(msg);
    ResourcePointProxy* proxy = ResourcePointProxy::Current();
    if (!proxy) return;
    proxy->UpdatePoint(point.id, point.value, point.total);
    proxy->SetNumById(point.id, point.value, point.total);
}

}  // namespace Message
