/*
 * Turns each soul-stone answer into a change of the model, a notification, or both. CommandManager
 * learns the handlers from RegisterDecoders, and a handler that needs data reads its whole record
 * before it touches the model. What is stored goes into SoulStoneProxy and is written ahead of the
 * notification, so a listener that reads the proxy finds the new values. The proxy may be absent:
 * the handlers that notify still do so, while SoulStoneSuitInfo, which sends no notification, then
 * does nothing.
 */
#include "features/soulstone/model/SoulStoneMessage.h"

#include <optional>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/log/Log.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace Message {

using N = NotificationConstant;

namespace {

// Takes the number off the message, so it is called once per message; a handler that needs the
// value twice keeps it in a local.
std::int32_t NumberOf(ByteArray& msg) { return SoulStoneNumberRecord::Read(msg).value; }

// One "affix|points" entry into the affix's place: both numbers, or a lone affix id that keeps the
// old points; anything else changes nothing. The faults are logged, the next entry still applies.
void ApplyEntry(std::int32_t suitId, const std::string& entry, StageVO& into) {
    // "301|5" gives affix 301 with 5 points, and "301" alone gives the id without points.
    const std::vector<std::string> parts = StringUtil::Split(entry, '|');
    const std::optional<std::int32_t> affix = StringUtil::TryParseInt(parts[0]);
    const std::optional<std::int32_t> points =
        parts.size() > 1 ? StringUtil::TryParseInt(parts[1]) : std::optional<std::int32_t>{};
    if (affix && points) {
        into.SuitAffixId = *affix;
        into.point = *points;
        return;
    }
    // The size test tells a missing number from a bad one: "301" gets here and changes the id,
    // while "301|x" has two parts and is refused whole.
    if (affix && parts.size() == 1) {
        into.SuitAffixId = *affix;
        host::Log::Error("soul stone: suit " + std::to_string(suitId) + " entry \"" + entry +
                         "\" names no points; the old points stay");
        return;
    }
    host::Log::Error("soul stone: suit " + std::to_string(suitId) + " entry \"" + entry +
                     "\" is not two numbers");
}

}  // namespace

// An opcode must stay paired with the handler whose record matches its layout, since the handler
// reads the bytes without checking which opcode brought them.
void SoulStoneMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_SOULSTONE_GRID_INFO), &SoulStoneMessage::SoulStoneCellList);
    table.Register(Opcode(P::CMD_SOULSTONE_SUIT_INFO), &SoulStoneMessage::SoulStoneSuitInfo);
    table.Register(Opcode(P::CMD_SOULSTONE_GRID_UPLEVEL), &SoulStoneMessage::SoulStoneUpgradeSuc);
    table.Register(Opcode(P::CMD_SOULSTONE_EQUIP), &SoulStoneMessage::SoulStoneSetUp);
    table.Register(Opcode(P::CMD_SOULSTONE_REMOVE), &SoulStoneMessage::SoulStoneRemove);
    table.Register(Opcode(P::CMD_SOULSTONE_HOLE_UNLOCK), &SoulStoneMessage::SoulStoneHoleUnLock);
    table.Register(Opcode(P::CMD_SOULSTONE_RECAST), &SoulStoneMessage::SoulStoneRecast);
    table.Register(Opcode(P::CMD_SOULSTONE_BUILD), &SoulStoneMessage::SoulStoneBuild);
    table.Register(Opcode(P::CMD_SOULSTONE_DECOMPOSE), &SoulStoneMessage::SoulStoneDecompose);
    table.Register(Opcode(P::CMD_SOULSTONE_ATTR_REMAKE), &SoulStoneMessage::SoulStoneClear);
    table.Register(Opcode(P::CMD_SOULSTONE_ATTR_SAVE), &SoulStoneMessage::SoulStoneSaveClear);
    table.Register(Opcode(P::CMD_SOULSTONE_ATTR_MOVE), &SoulStoneMessage::SoulStoneMove);
    table.Register(Opcode(P::CMD_SOULSTONE_SUIT_UPGRADE), &SoulStoneMessage::SoulStoneSuitUpGradee);
}

void SoulStoneMessage::SoulStoneCellList(ByteArray& msg) {
    const SoulStoneCellLevels record = SoulStoneCellLevels::Read(msg);
    if (SoulStoneProxy* model = SoulStoneProxy::Current()) {
        // Levels count from 0 and cells from 1, so levels[0] belongs to cell 1 and levels[15] to
        // cell 16. A cell the model lacks is passed over.
        for (std::size_t i = 0; i < record.levels.size(); ++i)
            if (SoulStoneCellVO* cell = model->getSoulStoneCellVoById(static_cast<std::int32_t>(i) + 1))
                cell->SoulStoneCellLevel = record.levels[i];
        model->luckPoint = record.luck;
    }
    NotifyFacade(N::UPDATE_SOULSTONE_SETUP);
}

void SoulStoneMessage::SoulStoneSuitInfo(ByteArray& msg) {
    const SoulStoneSuitInfoRecord record = SoulStoneSuitInfoRecord::Read(msg);
    SoulStoneProxy* model = SoulStoneProxy::Current();
    if (!model) return;
    for (const SoulStoneSuitRecord& suit : record.suits) {
        SoulStoneSuitStageVO* stage = model->StageRecordOf(suit.suitId);
        if (!stage) throw WireFormatError("soul-stone suit " + std::to_string(suit.suitId) + " is unknown");
        const std::vector<std::string> entries = StringUtil::Split(suit.points, ',');
        // Checked before anything of this suit is written, so a short text leaves its old stage
        // and points whole. Extra entries are ignored: of seven entries for six affixes the
        // seventh is never read.
        if (entries.size() < stage->StageList.size())
            throw WireFormatError("soul-stone suit " + std::to_string(suit.suitId) + " has points for " +
                                  std::to_string(entries.size()) + " of its " +
                                  std::to_string(stage->StageList.size()) + " affixes");
        stage->Stage = suit.stage;
        // Entries are matched by position, not by affix id, and ApplyEntry overwrites the id too,
        // so the list takes on the order of the message.
        for (std::size_t p = 0; p < stage->StageList.size(); ++p)
            ApplyEntry(suit.suitId, entries[p], stage->StageList[p]);
    }
}

// The answer names only the cell, so the level is counted up by one here; the next
// SoulStoneCellList replaces it with the level sent.
void SoulStoneMessage::SoulStoneUpgradeSuc(ByteArray& msg) {
    const std::int32_t cellId = NumberOf(msg);
    if (SoulStoneProxy* model = SoulStoneProxy::Current()) {
        if (SoulStoneCellVO* cell = model->getSoulStoneCellVoById(cellId))
            ++cell->SoulStoneCellLevel;
        else
            host::Log::Error("soul stone: upgrade of cell " + std::to_string(cellId) +
                             ", which does not exist");
    }
    NotifyFacade(N::SOULSTONE_UPGRADE_SUC, cellId);
}

// The same notification follows a cell list, an equip and a removal, so a listener cannot tell
// them apart by it.
void SoulStoneMessage::SoulStoneSetUp(ByteArray&) { NotifyFacade(N::UPDATE_SOULSTONE_SETUP); }

void SoulStoneMessage::SoulStoneRemove(ByteArray&) { NotifyFacade(N::UPDATE_SOULSTONE_SETUP); }

void SoulStoneMessage::SoulStoneHoleUnLock(ByteArray& msg) {
    NotifyFacade(N::SOULSTONE_UNLOCKORMELTING_SUC, NumberOf(msg));
}

void SoulStoneMessage::SoulStoneRecast(ByteArray& msg) {
    const SoulStoneRecastRecord record = SoulStoneRecastRecord::Read(msg);
    if (SoulStoneProxy* model = SoulStoneProxy::Current()) model->luckPoint = record.luck;
    // Only 1 counts as success. Any other result shows the tip and leaves the item index unused,
    // but the luck below is still announced.
    if (record.result == 1)
        NotifyFacade(N::SOULSTONE_UNLOCKORMELTING_SUC, record.itemIndex);
    else
        PopTips::ShowPopTips(LocalizationText::GetText("熔炼失败!"));
    NotifyFacade(N::SOULSTONE_UPDATE_LUCKPOINT, record.luck);
}

void SoulStoneMessage::SoulStoneBuild(ByteArray& msg) { NotifyFacade(N::SOULSTONE_MAKE_SUC, NumberOf(msg)); }

void SoulStoneMessage::SoulStoneDecompose(ByteArray&) { NotifyFacade(N::SOULSTONE_DECOMPOSE_SUC); }

void SoulStoneMessage::SoulStoneClear(ByteArray& msg) { NotifyFacade(N::SOULSTONE_CLEAR_SUC, NumberOf(msg)); }

// Saving raises the same notification as the remake in SoulStoneClear, with the number from its
// own answer.
void SoulStoneMessage::SoulStoneSaveClear(ByteArray& msg) {
    NotifyFacade(N::SOULSTONE_CLEAR_SUC, NumberOf(msg));
}

void SoulStoneMessage::SoulStoneMove(ByteArray&) { NotifyFacade(N::SOULSTONE_TRANSFER_SUC); }

// Only passes the number on; the stage and points in the proxy stay as they are until a
// SoulStoneSuitInfo message brings new ones.
void SoulStoneMessage::SoulStoneSuitUpGradee(ByteArray& msg) {
    NotifyFacade(N::SOULSTONE_UPSTAGE_SUC, NumberOf(msg));
}

}  // namespace Message
