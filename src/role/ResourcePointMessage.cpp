/*
 * Carries currency messages from the wire to ResourcePointProxy: a full list is stored balance by
 * balance and then announced once, while a single change is first measured and then stored.
 * Without a registered proxy the message is read and dropped.
 */
#include "role/ResourcePointMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "role/ResourcePointProxy.h"

namespace Message {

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
    // UpdatePoint must run before the store: with 500 held and 620 arriving it tells a gain of
    // 120, but after SetNumById it would find 620 against 620 and tell nothing.
    proxy->UpdatePoint(point.id, point.value, point.total);
    proxy->SetNumById(point.id, point.value, point.total);
}

}  // namespace Message
