/*
 * Holds the new-server events the server reports, by kind, together with the seven-day ranks, and
 * answers questions about them. analysisData cuts a table row into entries, which are matched with
 * the keys in an event record to give state lists: 2 is taken, 1 open, 0 neither. Requests leave
 * through NetMgr; responses that carry data to keep store it before they notify, so that listeners
 * read the new values. The state getters by index read the list computed last, so the list method
 * of that kind has to run before them.
 */
#include "features/welfare/newarea/NewAreaProxy.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/welfare/NewAreaMessage.h"
#include "features/welfare/newarea/LuckDrawPo.h"
#include "features/welfare/newarea/NewAreaActivityIds.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointProxy.h"
#include "util/string/StringUtil.h"

namespace {

constexpr std::int32_t kJade = 100005;
constexpr std::int32_t kSilverIngot = 100003;

// An empty text is blank too, as the search then finds no character.
bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The keys of a server list joined by ","; a piece that is no integer is the server's mistake and
// is left out, logged.
std::vector<std::string> KeyPieces(const std::string& text, std::string_view what) {
    std::vector<std::string> keys;
    if (text.empty()) return keys;
    for (std::string& piece : StringUtil::Split(text, ',')) {
        // Checked as an integer but kept as text, because Holds compares it with the text
        // parameters of the entries.
        if (StringUtil::TryParseInt(piece)) {
            keys.push_back(std::move(piece));
        } else {
            host::Log::Warning("new-server events: " + std::string(what) + " piece \"" + piece +
                               "\" is no integer, skipped");
        }
    }
    return keys;
}

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Applies the "key|value" pairs of a counter text to the counters of the first `limit` pieces;
// false when a pair names a key the entries lack.
bool ApplyPairs(const std::string& text, std::string_view what, std::size_t limit,
                std::map<std::string, ItemDataVo>& counters, std::string ItemDataVo::*field) {
    // A blank text is no failure: the counters simply keep their "0".
    if (Blank(text)) return true;
    const std::vector<std::string> pieces = StringUtil::Split(text, ',');
    // The limit counts pieces, not applied pairs, so a skipped piece uses up a place as well.
    for (std::size_t i = 0; i < pieces.size() && i < limit; ++i) {
        const std::vector<std::string> pair = StringUtil::Split(pieces[i], '|');
        if (pair.size() < 2 || !StringUtil::TryParseInt(pair[0]) || !StringUtil::TryParseInt(pair[1])) {
            host::Log::Warning("new-server events: " + std::string(what) + " piece \"" + pieces[i] +
                               "\" is no integer pair, skipped");
            continue;
        }
        const auto counter = counters.find(pair[0]);
        if (counter == counters.end()) {
            host::Log::Error("new-server events: " + std::string(what) + " names the entry " + pair[0] +
                             " its row lacks");
            // Pairs applied before this one stay in the map; analysisVO then drops the whole map.
            return false;
        }
        // The member pointer chooses which of the two counters is written, so one function serves
        // both Param3 and Param4.
        counter->second.*field = pair[1];
    }
    return true;
}

// True for an empty list as well, which makes a row without entries count as finished.
bool AllTaken(const std::vector<std::int32_t>& states) {
    return std::all_of(states.begin(), states.end(), [](std::int32_t state) { return state == 2; });
}

// An index past the list, or a list not computed yet, reads as 0.
std::int32_t StateAt(const std::vector<std::int32_t>& states, std::size_t index) {
    return index < states.size() ? states[index] : 0;
}

void Send(std::int32_t id, const auto& record) { NetMgr::Instance().SendRequest(wire::Outgoing(id, record)); }

}  // namespace

NewAreaProxy::NewAreaProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

NewAreaProxy* NewAreaProxy::Current() { return host::Registered<NewAreaProxy>(); }

void NewAreaProxy::Reset() {
    m_DictNewAreaActivity.clear();
    isInRechargeActivity = false;
}

const NewAreaActivitySVO* NewAreaProxy::GetActivityByActivityId(std::int32_t kind) const {
    const auto found = m_DictNewAreaActivity.find(kind);
    return found == m_DictNewAreaActivity.end() ? nullptr : found->second.get();
}

NewAreaActivitySVO* NewAreaProxy::GetActivityByActivityId(std::int32_t kind) {
    const auto found = m_DictNewAreaActivity.find(kind);
    return found == m_DictNewAreaActivity.end() ? nullptr : found->second.get();
}

bool NewAreaProxy::ContainActivityByActivityId(std::int32_t kind) const {
    return m_DictNewAreaActivity.contains(kind);
}

// Param0 is the number of draws used, so the row after it prices the next one. With 3 used, row 4
// is read; at a price of 50, 20 jade and 30 silver ingot are enough.
bool NewAreaProxy::CanDraw() const {
    const NewAreaActivitySVO* draw = GetActivityByActivityId(ToInt(NewAreaActivityIds::LuckDraw));
    if (!draw) return false;
    // Adding in 64 bits and clamping keeps the + 1 from overflowing when Param0 is at its maximum.
    const LuckDrawPo* next =
        StaticDataManager::Instance().GetStaticData<LuckDrawPo>(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{draw->Param0} + 1, INT32_MIN, INT32_MAX)));
    // No row for the next draw means there is none left to pay for.
    if (!next) return false;
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    if (!points) return false;
    // Both currencies count towards the one price, summed in 64 bits so that two large balances
    // cannot overflow.
    const std::int64_t held = std::int64_t{points->getPoint(kJade)} + points->getPoint(kSilverIngot);
    return held >= next->price;
}

// The par1 column sets the number of entries; the other columns may be shorter. Parameters
// separate entries by "|", rewards and counts by "," with "|" between the items of one entry. With
// par1 "10|20", reward "5|6,7" and rewardNum "1|2,3", entry 0 gets item 5 once and item 6 twice,
// and entry 1 gets item 7 three times.
std::vector<ItemDataPo> NewAreaProxy::analysisData(const StartSLabelPo& row) {
    std::vector<ItemDataPo> entries;
    if (row.par1.empty()) return entries;
    const std::vector<std::string> par1 = StringUtil::Split(row.par1, '|');
    const std::vector<std::string> par2 =
        row.par2.empty() ? std::vector<std::string>{} : StringUtil::Split(row.par2, '|');
    const std::vector<std::string> par3 =
        row.par3.empty() ? std::vector<std::string>{} : StringUtil::Split(row.par3, '|');
    const std::vector<std::string> rewards =
        row.reward.empty() ? std::vector<std::string>{} : StringUtil::Split(row.reward, ',');
    const std::vector<std::string> counts =
        row.rewardNum.empty() ? std::vector<std::string>{} : StringUtil::Split(row.rewardNum, ',');
    for (std::size_t i = 0; i < par1.size(); ++i) {
        ItemDataPo entry;
        entry.index = static_cast<std::int32_t>(i);
        entry.par1 = par1[i];
        if (i < par2.size()) entry.par2 = par2[i];
        if (i < par3.size()) entry.par3 = par3[i];
        // The entry's par1 is the one argument for the row's title pattern.
        entry.singleDes = TextFormat::FormatPositional(row.singleDes, {entry.par1});
        if (i < rewards.size()) {
            const std::vector<std::string> items = StringUtil::Split(rewards[i], '|');
            const std::vector<std::string> numbers =
                i < counts.size() ? StringUtil::Split(counts[i], '|') : std::vector<std::string>{};
            for (std::size_t j = 0; j < items.size(); ++j) {
                const std::optional<std::int32_t> item = StringUtil::TryParseInt(items[j]);
                const std::optional<std::int32_t> count =
                    j < numbers.size() ? StringUtil::TryParseInt(numbers[j]) : std::nullopt;
                // An item without a readable count is left out rather than given a made-up number;
                // the entry's other items stay.
                if (!item || !count) {
                    host::Log::Error("StartSLabel " + std::to_string(row.id) + ": reward \"" + items[j] +
                                     "\" of entry " + std::to_string(i) + " has no count, skipped");
                    continue;
                }
                // po is null when the item table lacks the id, so readers of rewardList have to
                // test it.
                entry.rewardList.push_back(
                    ItemAndCount{StaticDataManager::Instance().GetStaticData<NewItemPo>(*item), *count});
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Joins the event's two counter texts to the entries by par1. With entries "100" and "200" and
// Param3 "100|3", the counter par1 of "100" becomes "3" and that of "200" stays "0". A pair that
// names an unknown key gives nullopt instead of a partial result.
std::optional<std::map<std::string, ItemDataVo>> NewAreaProxy::analysisVO(
    const NewAreaActivitySVO& event, const std::vector<ItemDataPo>& entries) {
    std::map<std::string, ItemDataVo> counters;
    // Entries with the same par1 share one counter, as the map is keyed by it.
    for (const ItemDataPo& entry : entries) counters[entry.par1] = ItemDataVo{};
    if (!ApplyPairs(event.Param3, "Param3", entries.size(), counters, &ItemDataVo::par1)) return std::nullopt;
    if (!ApplyPairs(event.Param4, "Param4", entries.size(), counters, &ItemDataVo::par2)) return std::nullopt;
    return counters;
}

// Returns a reference to the cached list, which the next call clears and refills; copy it if it
// must last. A key in both server lists counts as taken, since that test comes first.
const std::vector<std::int32_t>& NewAreaProxy::getActivityFundStateList(
    const std::vector<ItemDataPo>& entries) {
    _activityFundState.clear();
    const NewAreaActivitySVO* fund = GetActivityByActivityId(ToInt(NewAreaActivityIds::LoginFund));
    // Without the event both key lists are empty, so each entry comes out as 0.
    const std::vector<std::string> taken =
        fund ? KeyPieces(fund->Params, "Params") : std::vector<std::string>{};
    const std::vector<std::string> open =
        fund ? KeyPieces(fund->Param3, "Param3") : std::vector<std::string>{};
    for (const ItemDataPo& entry : entries)
        _activityFundState.push_back(Holds(taken, entry.par1) ? 2 : Holds(open, entry.par1) ? 1 : 0);
    return _activityFundState;
}

// Nothing names the open entries here: an entry opens once the total in Param0 reaches its par1.
// With thresholds 100, 200 and 300, a total of 250 and "100" in Params, the states are 2, 1 and 0.
const std::vector<std::int32_t>& NewAreaProxy::getActivityConsumeStateList(
    const std::vector<ItemDataPo>& entries) {
    _activityConsumeState.clear();
    const NewAreaActivitySVO* consume = GetActivityByActivityId(ToInt(NewAreaActivityIds::ConsumeFund));
    const std::vector<std::string> taken =
        consume ? KeyPieces(consume->Params, "Params") : std::vector<std::string>{};
    const std::int32_t total = consume ? consume->Param0 : 0;
    for (const ItemDataPo& entry : entries) {
        // An entry whose par1 is no integer stays at 0, since it has no threshold and KeyPieces
        // lets only integers through.
        const std::optional<std::int32_t> threshold = StringUtil::TryParseInt(entry.par1);
        _activityConsumeState.push_back(Holds(taken, entry.par1)             ? 2
                                        : (threshold && total >= *threshold) ? 1
                                                                             : 0);
    }
    return _activityConsumeState;
}

// Matches the server's keys with par2 of the entries, where the fund and consumption lists use
// par1.
const std::vector<std::int32_t>& NewAreaProxy::getActivityFunctionalStateList(
    const std::vector<ItemDataPo>& entries) {
    _activityFunctionalState.clear();
    const NewAreaActivitySVO* functional =
        GetActivityByActivityId(ToInt(NewAreaActivityIds::FunctionalReward));
    const std::vector<std::string> taken =
        functional ? KeyPieces(functional->Params, "Params") : std::vector<std::string>{};
    const std::vector<std::string> open =
        functional ? KeyPieces(functional->Param3, "Param3") : std::vector<std::string>{};
    for (const ItemDataPo& entry : entries)
        _activityFunctionalState.push_back(Holds(taken, entry.par2) ? 2 : Holds(open, entry.par2) ? 1 : 0);
    return _activityFunctionalState;
}

// Meaningful only after getActivityFundStateList, directly or through isGetAllActivityFund, has
// filled the list.
std::int32_t NewAreaProxy::getActivityFundState(std::size_t index) const {
    return StateAt(_activityFundState, index);
}
std::int32_t NewAreaProxy::getActivityConsumeState(std::size_t index) const {
    return StateAt(_activityConsumeState, index);
}
std::int32_t NewAreaProxy::getActivityFunctionalState(std::size_t index) const {
    return StateAt(_activityFunctionalState, index);
}

// Not a pure query: this check and the two below replace the cached state list of their kind with
// the states of the given row.
bool NewAreaProxy::isGetAllActivityFund(const StartSLabelPo& row) {
    return AllTaken(getActivityFundStateList(analysisData(row)));
}
bool NewAreaProxy::isGetAllActivityConsume(const StartSLabelPo& row) {
    return AllTaken(getActivityConsumeStateList(analysisData(row)));
}
bool NewAreaProxy::isGetAllActivityFunctionReward(const StartSLabelPo& row) {
    return AllTaken(getActivityFunctionalStateList(analysisData(row)));
}

std::int32_t NewAreaProxy::getTotalConsume() const {
    const NewAreaActivitySVO* consume = GetActivityByActivityId(ToInt(NewAreaActivityIds::ConsumeFund));
    return consume ? consume->Param0 : 0;
}

std::int32_t NewAreaProxy::getTotalActiveFundLoginInDays() const {
    const NewAreaActivitySVO* fund = GetActivityByActivityId(ToInt(NewAreaActivityIds::LoginFund));
    if (!fund) return 0;
    // Open and taken days are both days logged in: Param3 "3,4" and Params "1,2" give 4.
    return static_cast<std::int32_t>(KeyPieces(fund->Param3, "Param3").size() +
                                     KeyPieces(fund->Params, "Params").size());
}

// Returns a valid reference even without the event, so callers need no null test. The empty record
// is made on first need and kept; its GetPo is null and its timer is not set by SetEndTime.
const NewAreaActivitySVO& NewAreaProxy::FundActivity() const {
    if (const NewAreaActivitySVO* fund = GetActivityByActivityId(ToInt(NewAreaActivityIds::LoginFund)))
        return *fund;
    if (!emptyFund_) {
        emptyFund_ = std::make_unique<NewAreaActivitySVO>();
        emptyFund_->ActivityId = ToInt(NewAreaActivityIds::LoginFund);
    }
    return *emptyFund_;
}

bool NewAreaProxy::isBuyInvestFund() const {
    const NewAreaActivitySVO* fund = GetActivityByActivityId(ToInt(NewAreaActivityIds::LoginFund));
    // For the login fund a Param0 of 1 marks it as bought; a missing event counts as not bought.
    return fund && fund->Param0 == 1;
}

// The pointer leads into the stored map, and null means that no list has been stored for the day.
const std::vector<Rank7SVO>* NewAreaProxy::GetRankDatas(std::int32_t day) const {
    const auto found = m_DictRank7.find(day);
    return found == m_DictRank7.end() ? nullptr : &found->second;
}

const Rank7SVO* NewAreaProxy::GetRank1ByDay(std::int32_t day) const {
    const std::vector<Rank7SVO>* list = GetRankDatas(day);
    return list && !list->empty() ? &list->front() : nullptr;
}

// A missing list and a list without the player both give 2, so the result alone does not tell
// these apart from a record whose State is 2.
std::int32_t NewAreaProxy::GetSelfRankRewardState(std::int32_t day) const {
    const std::vector<Rank7SVO>* list = GetRankDatas(day);
    if (!list) return 2;
    for (const Rank7SVO& record : *list)
        if (record.IsSelf) return record.State;
    return 2;
}

void NewAreaProxy::RequestAllActivity() {
    // The kind None, 0, asks for all events instead of a single one.
    Send(ProtocolIn::CMD_OPERATING_ACTIVITY_INFO,
         Message::ActivityKindRecord{ToInt(NewAreaActivityIds::None)});
}

void NewAreaProxy::RequestDraw() { NetMgr::Instance().SendRequest(ProtocolIn::CMD_OPERATING_CHOU_INFO, {}); }

void NewAreaProxy::SendGetReward(const GetRewardRequestVo& request) {
    Send(ProtocolIn::CMD_OPERATING_GET_AWARD, request);
}

void NewAreaProxy::Request7RankInfo(std::int32_t day) {
    Send(ProtocolIn::CMD_SEVEN_RANK_INFO, Message::RankDayRecord{day});
}

void NewAreaProxy::Request7RankReward(std::int32_t day) {
    Send(ProtocolIn::CMD_SEVEN_RANK_REWARD, Message::RankDayRecord{day});
}

void NewAreaProxy::investfundBuy(std::int32_t kind) {
    Send(ProtocolIn::CMD_INVESTFUND_BUY, Message::ActivityKindRecord{kind});
}

void NewAreaProxy::OnResponseAreaActivity(std::unique_ptr<NewAreaActivitySVO> record) {
    // Taken before the move below empties record; from then on the map owns the object.
    const NewAreaActivitySVO* kept = record.get();
    // std::move is only a cast, so the key is still read from the record before the map takes it
    // over. A former record of the same kind is replaced, so look records up again rather than
    // keeping pointers to them.
    m_DictNewAreaActivity[record->ActivityId] = std::move(record);
    NotifyFacade(NotificationConstant::ONUPDATE_NEWAREAACTIVITY, kept);
}

void NewAreaProxy::OnResponseAreaActivities(std::int32_t count) {
    // Kept before the announcement, so that whoever hears it reads the new value.
    isInRechargeActivity = count > 0;
    // A count of 0 still lowers the flag above but announces nothing.
    if (count > 0) NotifyFacade(NotificationConstant::ONUPDATE_NEWAREAACTIVITIES);
}

void NewAreaProxy::OnResponseLuckyDraw(std::int32_t used, std::int32_t type) {
    // Updated before the notification, so that CanDraw already prices the following draw when
    // listeners ask. Without a luck-draw event only the notification goes out.
    if (NewAreaActivitySVO* draw = GetActivityByActivityId(ToInt(NewAreaActivityIds::LuckDraw)))
        draw->Param0 = used;
    NotifyFacade(NotificationConstant::ONRESPONSE_LUCKDRAW, type);
}

void NewAreaProxy::OnResponseGetRewrad() { NotifyFacade(NotificationConstant::TAKEREWARD_NEWAREAACTIVITIE); }

void NewAreaProxy::OnResponse7RankInfo(std::int32_t day, std::vector<Rank7SVO> list, std::int32_t model,
                                       std::int32_t weapon, std::int32_t wing, std::int32_t dress) {
    // There is one set of these ids, not one per day: each answer overwrites them whatever its
    // day.
    Rank1ModelId = model;
    Rank1WeaponId = weapon;
    Rank1WingId = wing;
    Rank1DressId = dress;
    // Replaces the day's former list, and the reference lets the notification use the stored list
    // after the parameter has been moved from.
    std::vector<Rank7SVO>& kept = m_DictRank7[day] = std::move(list);
    NotifyFacade(NotificationConstant::OnUpdate7RankInfo, kept);
}
