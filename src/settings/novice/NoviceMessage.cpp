/*
 * Hands the server's saved guide progress to the guide model. The decoder reads the record,
 * flattens it into a map from group to step and passes that to the registered proxy; with no proxy
 * registered the progress is dropped.
 */
#include "settings/novice/NoviceMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "settings/novice/NoviceProxy.h"

namespace Message {

void NoviceMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_LEADING_GET), &NoviceMessage::GetCurNoviceStep);
}

std::map<std::int32_t, std::int32_t> NoviceMessage::StepsOf(const NoviceProgressRecord& record) {
    std::map<std::int32_t, std::int32_t> steps;
    for (const NoviceGroupStep& entry : record.groups) steps[entry.group] = entry.step;
    return steps;
}

void NoviceMessage::GetCurNoviceStep(ByteArray& msg) {
    std::map<std::int32_t, std::int32_t> steps = StepsOf(NoviceProgressRecord::Read(msg));
    NoviceProxy* proxy = host::Registered<NoviceProxy>();
    if (!proxy) return;
    // GetCurSteps walks the group order that this call fills, so it has to come first.
    proxy->CreateMapping();
    proxy->GetCurSteps(std::move(steps));
}

}  // namespace Message
