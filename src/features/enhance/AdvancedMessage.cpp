/*
 * Applies the server's advancement stages to the proxy's list, where stage n sits at index n - 1.
 * Apply works in two passes: the first checks that the stages fit without a gap, the second writes
 * them, so a misplaced stage throws before any entry is replaced or appended. Listeners are
 * notified once, after the whole message is in.
 */
#include "features/enhance/AdvancedMessage.h"

#include <optional>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/enhance/AdvancedViewProxy.h"
#include "host/log/UserLines.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

// The rows of a comma-separated id list; an id the table lacks, or no number, is left out and
// logged.
std::vector<RoleStepAtbPo> RowsOf(const std::string& ids) {
    std::vector<RoleStepAtbPo> rows;
    // An empty text is a normal case, a stage with no rows, and returns before anything could be
    // logged as missing.
    if (ids.empty()) return rows;
    for (const std::string& text : StringUtil::Split(ids, ',')) {
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(text);
        const RoleStepAtbPo* row = id ? StaticDataManager::Instance().GetStaticData<RoleStepAtbPo>(*id) : nullptr;
        if (!row) {
            DebugUtil::log("16004: no stage attribute row \"" + text + "\"", DebugUtil::WARNING);
            continue;
        }
        // Rows are copied out of the static table, so the stage data owns its attributes.
        rows.push_back(*row);
    }
    return rows;
}

}  // namespace

void AdvancedMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_STAGE_INFO), &AdvancedMessage::OnStageInfo);
}

void AdvancedMessage::OnStageInfo(ByteArray& msg) { Apply(StageInfoRecord::Read(msg)); }

void AdvancedMessage::Apply(const StageInfoRecord& record) {
    AdvancedViewProxy* advanced = AdvancedViewProxy::Current();
    if (!advanced) return;
    // Must come before the size is taken: the first call clears the list, and the check below
    // counts from what remains.
    advanced->Init();
    // Simulates the list's growth during the check. With 2 known stages, a message with 3 and 4
    // passes as length goes 2, 3, 4; one with only 4 throws, as 4 > 2 + 1.
    std::size_t length = advanced->List_Data.size();
    for (const StageInfoEntry& entry : record.stages) {
        const auto stage = static_cast<std::size_t>(entry.stage);
        if (stage < 1 || stage > length + 1)
            throw WireFormatError("16004: stage " + std::to_string(entry.stage) + " has no place after " +
                                  std::to_string(length) + " known stages");
        if (stage == length + 1) ++length;
    }
    for (const StageInfoEntry& entry : record.stages) {
        AdvanvedData data;
        data.mStage = entry.stage;
        data.mCount = entry.washes;
        data.mOldAttr = RowsOf(entry.current);
        data.mTempAttr = RowsOf(entry.rolled);
        host::UserLines::Say("enhance: advancement stage " + std::to_string(entry.stage) + ", " +
                             std::to_string(entry.washes) + " washes, attributes \"" + entry.current +
                             "\", rolled \"" + entry.rolled + "\"");
        const auto stage = static_cast<std::size_t>(entry.stage);
        // The first pass guarantees that a stage beyond the end is exactly the next one, so
        // push_back lands it at index stage - 1. A stage repeated in one message replaces its
        // earlier entry.
        if (advanced->List_Data.size() < stage)
            advanced->List_Data.push_back(std::move(data));
        else
            advanced->List_Data[stage - 1] = std::move(data);
    }
    NotifyFacade(NotificationConstant::ADVANCED_CMD_STAGE_INFO);
}

}  // namespace Message
