/*
 * Takes the server's market answers and turns them into changes of the market model or short tips
 * to the player. Registration ties an opcode to a handler; a handler with a body to read decodes
 * its record first and only then looks the model up, so without a model the record is dropped.
 * Values written straight into the model's fields go in before the setter that raises the
 * notification, so that listeners find them in place.
 */
#include "features/shops/market/StallMessage.h"

#include <map>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallText.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

namespace Message {

namespace {

// The currency's item id as `priceItemId` carries it. The sale tip names this one as coins and any
// other id as ingots.
constexpr std::int32_t kGoldCoin = 100003;

StallProxy* Stalls() { return StallProxy::Current(); }

// Takes a localization key, not the text to show.
void Tip(std::string_view key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

}  // namespace

// The answers are registered under ProtocolOut, while StallProxy sends its requests under
// ProtocolIn: the two enums name directions from the server's side.
void StallMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_STALLS_PRE), &StallMessage::StallsPre);
    table.Register(Opcode(P::CMD_STALLS_SEARCH), &StallMessage::StallsSearch);
    table.Register(Opcode(P::CMD_STALL_SHELVES_PRE), &StallMessage::StallShelvesPre);
    table.Register(Opcode(P::CMD_STALL_SHELVES), &StallMessage::StallShelves);
    table.Register(Opcode(P::CMD_STALL_SHELVES_OFF), &StallMessage::StallShelvesOff);
    table.Register(Opcode(P::CMD_STALL_INCOME_ALT), &StallMessage::StallIncomeAlt);
    table.Register(Opcode(P::CMD_STALL_INCOME_PRE), &StallMessage::StallIncomePre);
    table.Register(Opcode(P::CMD_STALL_INCOME_GET), &StallMessage::StallIncomeGet);
    table.Register(Opcode(P::CMD_STALL_RENAME), &StallMessage::StallRename);
    table.Register(Opcode(P::CMD_STALL_EXPAND), &StallMessage::StallExpand);
    table.Register(Opcode(P::CMD_STALL_BUY), &StallMessage::StallBuy);
    table.Register(Opcode(P::CMD_STALLS_ATTENTION), &StallMessage::StallsAtention);
    table.Register(Opcode(P::CMD_STALL_ATTENT), &StallMessage::StallAttent);
    table.Register(Opcode(P::CMD_STALL_STATUS), &StallMessage::StallStatus);
    table.Register(Opcode(P::CMD_STALL_HOT_SEARCH), &StallMessage::StallHotSearch);
}

void StallMessage::StallsPre(ByteArray& msg) { OnStallsPre(StallsPreRecord::Read(msg)); }

// Taken by value because the entries are marked in place. An own booth updates the own-booth page
// whatever the kind is; the kind then decides whether the list replaces the followed booths or
// only refreshes those already held.
void StallMessage::OnStallsPre(StallsPreRecord record) {
    StallProxy* stalls = Stalls();
    if (!stalls) return;
    std::vector<StallVO> list;
    std::map<std::int64_t, StallVO> map;
    for (StallsPreEntry& entry : record.booths) {
        StallVO& booth = entry.booth;
        // Set before the copies into the list and the map, so that both carry the mark.
        booth.isSelf = entry.selfFlag == 1;
        list.push_back(booth);
        // With two booths of one owner the list holds both and the map the later one.
        map[booth.roleId] = booth;
        if (booth.isSelf) {
            // Must precede setMyStallVData, whose notification may lead listeners to read the
            // income.
            stalls->totalIncome = entry.income;
            stalls->setMyStallVData(booth);
        }
    }
    // A kind 1 answer with just the own booth leaves the followed booths alone. An own booth among
    // others stays in the list, and an empty answer is not `ownOnly`, so it empties the followed
    // booths. The size test also guards front().
    const bool ownOnly = list.size() == 1 && list.front().isSelf;
    if (record.kind != 1) {
        stalls->setStallBuyData(list);
    } else if (!ownOnly) {
        stalls->setStallConcernData(std::move(list), std::move(map));
    }
}

void StallMessage::StallsSearch(ByteArray& msg) {
    StallsSearchRecord record = StallsSearchRecord::Read(msg);
    StallProxy* stalls = Stalls();
    if (!stalls) return;
    StallSearchVO page;
    page.totalNum = record.totalNum;
    page.page = record.page;
    // Counts the booths received, not a requested page size: a last page with 2 booths gives 2.
    // Must be read before the booths are moved away below.
    page.size = static_cast<std::int32_t>(record.booths.size());
    std::map<std::int64_t, StallVO> map;
    // Copies the booths for lookup by owner while the record still holds them; the next line moves
    // them out.
    for (const StallVO& booth : record.booths) map[booth.roleId] = booth;
    page.boothList = std::move(record.booths);
    stalls->setStallSearchData(std::move(page), std::move(map));
}

void StallMessage::StallShelvesPre(ByteArray& msg) {
    StallShelvesPreRecord record = StallShelvesPreRecord::Read(msg);
    if (StallProxy* stalls = Stalls())
        stalls->setPropPreData(std::move(record.listings), std::move(record.prices));
}

void StallMessage::StallShelves(ByteArray& msg) { OnStallShelves(StallShelvesRecord::Read(msg)); }

// Only tells the player the outcome; the own booth in the model is not changed here.
void StallMessage::OnStallShelves(const StallShelvesRecord& record) {
    if (record.success == 0) {
        Tip("Stall_ShelvesFail");
        return;
    }
    const std::string currency =
        LocalizationText::GetText(record.priceItemId == kGoldCoin ? "Stall_GoldCoin" : "Stall_GoldIngot");
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(record.itemId);
    // The text's arguments go in the order price, quantity, name. A price of 500 for 3 pieces
    // gives "500" joined directly to the currency's name, then "3", then the item's name.
    PopTips::ShowPopTips(
        FormatStallText(LocalizationText::GetText("Stall_ShelvesSuc"),
                        {std::to_string(record.price) + currency, std::to_string(record.quantity),
                         KitLite::GetItemName(row, nullptr)}));
}

// This answer and the next three are decoded and change nothing here; booths altered by a trade
// reach the model through StallsPre.
void StallMessage::StallShelvesOff(ByteArray& msg) { StallResultRecord::Read(msg); }
void StallMessage::StallExpand(ByteArray& msg) { StallExpandRecord::Read(msg); }
void StallMessage::StallBuy(ByteArray& msg) { StallResultRecord::Read(msg); }
void StallMessage::StallStatus(ByteArray& msg) { StallResultRecord::Read(msg); }

// Nothing is read from the message: its arrival alone says that income waits.
void StallMessage::StallIncomeAlt(ByteArray&) {
    if (StallProxy* stalls = Stalls()) stalls->ShowRedPoint(true);
}

void StallMessage::StallIncomePre(ByteArray& msg) {
    StallIncomePreRecord record = StallIncomePreRecord::Read(msg);
    StallProxy* stalls = Stalls();
    if (!stalls) return;
    // Stored before setProfitData, which notifies for the sales and the total together.
    stalls->totalIncome = record.totalIncome;
    stalls->setProfitData(std::move(record.sales));
}

void StallMessage::StallIncomeGet(ByteArray& msg) {
    const StallResultRecord record = StallResultRecord::Read(msg);
    // A result of 0 leaves the red point as it was. A success clears only the red point, not
    // `totalIncome`.
    if (record.result == 0) return;
    if (StallProxy* stalls = Stalls()) stalls->ShowRedPoint(false);
}

void StallMessage::StallRename(ByteArray& msg) {
    const StallRenameRecord record = StallRenameRecord::Read(msg);
    StallProxy* stalls = Stalls();
    if (!stalls) return;
    // This answer has no success byte, so its arrival counts as success. The tip follows the
    // model's change and is not shown without a model.
    stalls->setName(record.name);
    Tip("Stall_ChangeNameSuc");
}

void StallMessage::StallsAtention(ByteArray& msg) {
    StallsAttentionRecord record = StallsAttentionRecord::Read(msg);
    StallProxy* stalls = Stalls();
    if (!stalls) return;
    std::map<std::int64_t, ConcernBoothVO> map;
    // Filled before the list is moved into the model in the call below; the arguments there only
    // hand both over.
    for (const ConcernBoothVO& booth : record.booths) map[booth.roleId] = booth;
    stalls->setConcernData(std::move(record.booths), std::move(map));
}

void StallMessage::StallAttent(ByteArray& msg) {
    const StallAttentRecord record = StallAttentRecord::Read(msg);
    if (record.success == 0) return;
    // Any operation other than 1 is told as an unfollow. The followed list itself changes only
    // when StallsAtention brings a new one.
    Tip(record.operation == 1 ? "Stall_ConcernSuc" : "Stall_CancelConcern");
}

void StallMessage::StallHotSearch(ByteArray& msg) {
    StallHotSearchRecord record = StallHotSearchRecord::Read(msg);
    if (StallProxy* stalls = Stalls())
        stalls->setHotSearchData(std::move(record.recent), std::move(record.mine));
}

}  // namespace Message
