/*
 * Decodes the server's venture and hearsay messages and passes the results to RumorProxy or on as
 * notifications. RegisterDecoders ties each opcode to its handler. The handlers that use a
 * message's data read it into a record first and only then build rumours or call the proxy. When
 * there is no proxy the decoded data is dropped, but the notifications still go out.
 */
#include "features/quests/rumor/RumorMessage.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/quests/model/TaskParams.h"
#include "features/quests/rumor/RumorProxy.h"

namespace Message {

namespace {

using N = NotificationConstant;

constexpr std::int32_t kVentureLifetimeParam = 465;

RumorProxy* Proxy() { return RumorProxy::Current(); }

}  // namespace

void RumorMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_VENTURE_INFO), &RumorMessage::ResponseVentureInfos);
    table.Register(Opcode(P::CMD_VENTURE_CHOSE), &RumorMessage::ResponseVentureChose);
    table.Register(Opcode(P::CMD_VENTURE_ADD), &RumorMessage::ResponseVentureAdd);
    table.Register(Opcode(P::CMD_HEARSAY_LIST), &RumorMessage::ResponseHearsayList);
    table.Register(Opcode(P::CMD_HEARSAY_QUERY), &RumorMessage::ResponseHearsayQuery);
    table.Register(Opcode(P::CMD_HEARSAY_CHOOSE), &RumorMessage::ResponseHearsayChoose);
}

std::int32_t RumorMessage::VentureLifetimeMinutes() {
    const std::optional<std::int32_t> minutes = TaskParams::Int(kVentureLifetimeParam);
    // There is no fallback value: without the parameter, decoding a venture list ends in this
    // exception.
    if (!minutes)
        throw std::runtime_error(
            "parameter 465 (the venture lifetime in minutes) is missing or no whole number");
    return *minutes;
}

void RumorMessage::ResponseVentureInfos(ByteArray& msg) {
    // Fetched before the message is read, so a missing parameter throws with the bytes still
    // unread. The 64-bit type keeps the minutes from overflowing when multiplied by 60.
    const std::int64_t lifetime = std::int64_t{VentureLifetimeMinutes()} * 60;
    const VentureInfoRecord record = VentureInfoRecord::Read(msg);
    const auto now = static_cast<std::int64_t>(GameApp::serverSecond.load());
    std::map<std::int32_t, std::shared_ptr<RumorSVO>> dict;
    for (const VentureRecord& venture : record.ventures) {
        auto rumor = std::make_shared<RumorSVO>(venture.id);
        rumor->Ts(venture.ts);
        // Seconds left: a start of 1000 with 30 minutes (1800 seconds) at server second 2200
        // leaves 600. A venture already over gets a negative delay, passed on as it is.
        rumor->Record.SetDelay(static_cast<float>(std::int64_t{venture.ts} + lifetime - now));
        // Keyed by id, so a later entry with the same id replaces the earlier one.
        dict[venture.id] = std::move(rumor);
    }
    if (RumorProxy* proxy = Proxy()) proxy->OnResponseVentureInfo(std::move(dict));
}

// Registered like the others, but the message is left unread and changes nothing.
void RumorMessage::ResponseVentureChose(ByteArray&) {}

// Only asks for the flourish, which RumorMediator opens; the venture list itself is not changed
// here.
void RumorMessage::ResponseVentureAdd(ByteArray&) { NotifyFacade(N::OPEN_RUMORNEW); }

void RumorMessage::ResponseHearsayList(ByteArray& msg) {
    const HearsayListRecord record = HearsayListRecord::Read(msg);
    std::vector<std::shared_ptr<RumorV2Svo>> slots;
    slots.reserve(record.slots.size());
    for (const HearsaySlotRecord& entry : record.slots) {
        auto slot = std::make_shared<RumorV2Svo>(entry.id);
        slot->Index = entry.index;
        slot->State = entry.state;
        slots.push_back(std::move(slot));
    }
    // Two values share one vector and are told apart by position: the NPC id first, then the
    // refresh delay. Both notifications precede the proxy call, so a listener that reacts at once
    // still finds the former slots there.
    NotifyFacade(N::UPDATE_REFRESHTIME, std::vector<std::int32_t>{record.npcId, record.refreshDelay});
    NotifyFacade(N::UPDATE_RUMORLEFTCOUNT, std::int32_t{record.leftCount});
    if (RumorProxy* proxy = Proxy()) proxy->OnResponseHearsayList(std::move(slots));
}

void RumorMessage::ResponseHearsayQuery(ByteArray& msg) {
    const HearsayQueryRecord record = HearsayQueryRecord::Read(msg);
    if (RumorProxy* proxy = Proxy()) proxy->OnResponseHearsayQuery(record.id, record.state);
}

void RumorMessage::ResponseHearsayChoose(ByteArray& msg) {
    const HearsayChooseRecord record = HearsayChooseRecord::Read(msg);
    if (RumorProxy* proxy = Proxy()) proxy->OnResponseHearsayChoose(record.id);
}

}  // namespace Message
