/*
 * Reads the gem replies and turns them into notifications, tips and a recount in the growth guide.
 * No gem data is stored here, and only compose and unlock let the result byte decide anything.
 */
#include "features/enhance/GemMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/temperament/GrowUpProxy.h"
#include "base/text/LocalizationText.h"
#include "ui/tips/PopTips.h"

namespace Message {

using N = NotificationConstant;

namespace {

// Does nothing while no growth proxy is registered.
void CheckGrowth() {
    if (GrowUpProxy* growth = GrowUpProxy::Current()) growth->CheckNumPoint();
}

}  // namespace

void GemMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_GEM_INSERT), &GemMessage::SetGem);
    table.Register(Opcode(ProtocolOut::CMD_GEM_REMOVE), &GemMessage::RemoveGem);
    table.Register(Opcode(ProtocolOut::CMD_GEM_COMPOSE), &GemMessage::ComposeGem);
    table.Register(Opcode(ProtocolOut::CMD_GEM_QUICK_COMPOSE), &GemMessage::QuickComposeGem);
    table.Register(Opcode(ProtocolOut::CMD_GEM_IDX_UNLOCK), &GemMessage::GemIdxUnlock);
}

void GemMessage::SetGem(ByteArray& msg) {
    // The outcome is not used, and no notification is raised here; only the growth count is
    // refreshed.
    GemResultRecord::Read(msg);
    CheckGrowth();
}

void GemMessage::RemoveGem(ByteArray& msg) {
    GemResultRecord::Read(msg);
    NotifyFacade(N::GEMSYNTHESISRESULT);
    CheckGrowth();
}

void GemMessage::ComposeGem(ByteArray& msg) {
    // Any nonzero result counts as success. Unlike the other replies, this one does not recheck
    // the growth count.
    if (GemResultRecord::Read(msg).result != 0)
        NotifyFacade(N::GEMSYNTHESISRESULT);
    else
        PopTips::ShowPopTips("合成失败！");
}

void GemMessage::QuickComposeGem(ByteArray& msg) {
    GemResultRecord::Read(msg);
    // Raised whatever the outcome, under a name of its own, apart from the plain compose result.
    NotifyFacade(N::GEMQUICKSYNTHESISRESULT);
    CheckGrowth();
}

void GemMessage::GemIdxUnlock(ByteArray& msg) {
    const GemResultRecord record = GemResultRecord::Read(msg);
    NotifyFacade(N::UPDATE_ROELGEM_ITEM);
    CheckGrowth();
    // The tip comes last, after listeners and the growth count are refreshed, and a result of 0
    // shows none.
    if (record.result != 0) PopTips::ShowPopTips(LocalizationText::GetText("Gem_UnlockHole"));
}

}  // namespace Message
