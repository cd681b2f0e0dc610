/*
 * Turns developer requests into server traffic and builds the result list of the GM search. Most
 * command methods only format a line and pass it to sendCommand, which either keeps it local or
 * sends it. Actions in several stages grant items first and then use After for the follow-up
 * request, so the grant has time to arrive. A search runs from Search through Collect, which tests
 * each row's display name and, for items, its initials. Without the developer tools only a
 * constructor that registers the proxy is left.
 */
#include "map/devtools/GMProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/FacadeLookup.h"

#if CLIENT_DEV_TOOLS

#include <algorithm>
#include <array>
#include <climits>
#include <type_traits>

#include "assets/AssetBundleManager.h"
#include "base/log/Debuger.h"
#include "combat/scene/ActBatBehavior.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/DungeonPo.h"
#include "core/records/EquipPowerPo.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/NewTaskPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/Log.h"
#include "host/system/Gb2312.h"
#include "host/widgets/CodePoints.h"
#include "map/devtools/GMCommandRequest.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"

namespace {

using LIST_TYPE = GMView::LIST_TYPE;

// Pads a single digit, so 7 becomes "07" while 12 stays "12"; longer values are not cut.
std::string TwoDigits(std::int32_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

std::string Named(const std::string& name, std::int32_t id) { return name + "(" + std::to_string(id) + ")"; }

// The result can be null for an id the table lacks, so callers test it before reading a field.
template <class Po>
const Po* Row(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<Po>(id);
}

// A missing row still gives readable text: id 42 without a row is shown as "(42)".
template <class Po>
std::string NameOf(std::int32_t id) {
    const Po* row = Row<Po>(id);
    return Named(row ? row->name : std::string(), id);
}

// The letters of the GB2312 code ranges, each range ending at its bound.
struct InitialRange {
    std::int32_t last;
    const char* letter;
};
// The bounds must stay in ascending order, because getFirstChar takes the first range whose bound
// is not below the code. Code 45253 is past 45252 and within 45760, so it gives "b". There is no
// i, u or v, as no pinyin syllable starts with them.
constexpr std::array<InitialRange, 23> kInitials{{
    {45252, "a"}, {45760, "b"}, {46317, "c"}, {46825, "d"}, {47009, "e"}, {47296, "f"},
    {47613, "g"}, {48118, "h"}, {49061, "j"}, {49323, "k"}, {49895, "l"}, {50370, "m"},
    {50613, "n"}, {50621, "o"}, {50905, "p"}, {51386, "q"}, {51445, "r"}, {52217, "s"},
    {52697, "t"}, {52979, "w"}, {53688, "x"}, {54480, "y"}, {55289, "z"},
}};
// Lower edge of the "a" range. Without this floor every smaller code would fall into the first
// range and be read as "a".
constexpr std::int32_t kFirstInitialCode = 45217;

// Appends matches in table order and does not clear the list; Search empties it beforehand.
template <class Po>
void Collect(LIST_TYPE type, std::vector<GMRecord>& into, const std::string& text) {
    for (const Po& row : StaticDataManager::Instance().GetStaticData<Po>()) {
        const GMRecord record{type, row.id};
        // The uncoloured name is used because it carries the id, so typing digits finds a record
        // by number as well as by name.
        const std::string shown = GMProxy::getWholeName(record, false);
        std::string initials;
        // Only items are searchable by initials. For the other tables the string stays empty, and
        // a non-empty text is never found in it.
        if constexpr (std::is_same_v<Po, NewItemPo>)
            initials = GMProxy::getPingyinName(KitLite::GetItemName(&row, nullptr));
        // Matching is by substring and case-sensitive; the initials are lower case, so an
        // upper-case letter can match only the display name.
        if (text.empty() || shown.find(text) != std::string::npos || initials.find(text) != std::string::npos)
            into.push_back(record);
    }
}

}  // namespace

// self_ holds the proxy's address in shared storage. Delayed steps keep a weak reference to it and
// can tell whether the proxy still exists.
GMProxy::GMProxy() : host::Proxy(NAME), self_(std::make_shared<GMProxy*>(this)) {
    DataModelManager::RegisterDataModel(this);
}

// The address is cleared before the timers are deleted, so a completion that runs during the
// teardown finds null and returns instead of using a half-destroyed proxy.
GMProxy::~GMProxy() {
    *self_ = nullptr;
    for (const std::shared_ptr<Timer>& timer : timers_) TimerController::Instance().deleteTimer(timer);
}

GMProxy* GMProxy::Current() { return host::Registered<GMProxy>(); }

// Clearing isAutoStrengthen also ends a running strengthen chain at its next strengthen() call.
// Timers already waiting are not cancelled, so a request they hold is still sent.
void GMProxy::Reset() {
    poList.clear();
    isCheatSpeed = false;
    isAutoStrengthen = false;
    isShowLog = false;
}

void GMProxy::After(float seconds, std::function<void(GMProxy&)> step) {
    std::shared_ptr<Timer> timer = TimerController::Instance().createTimer(seconds, 1);
    std::weak_ptr<GMProxy*> self = self_;
    timer->addTimerCompleteEventListener([self, step = std::move(step)](Timer& done) {
        const auto alive = self.lock();
        if (!alive || !*alive) return;
        GMProxy& proxy = **alive;
        // The finished timer is dropped from the list before the step runs; otherwise timers_
        // would grow with every delayed action.
        std::erase_if(proxy.timers_, [&](const std::shared_ptr<Timer>& t) { return t.get() == &done; });
        step(proxy);
    });
    // Stored before it starts, so that the completion handler can find and remove it and the
    // destructor can delete it while it is pending.
    timers_.push_back(timer);
    timer->start();
}

void GMProxy::sendCommand(const std::string& text) {
    // The mark may stand anywhere in the text. "cframe=30" splits into "cframe" and "30" and sets
    // the interval to 30.
    if (text.find("cframe=") != std::string::npos) {
        const std::vector<std::string> parts = StringUtil::Split(text, '=');
        const std::optional<std::int32_t> frames =
            parts.size() > 1 ? StringUtil::TryParseInt(parts[1]) : std::nullopt;
        // The interval divides the frame count: a zero or negative one would stop the housekeeping
        // with a division by zero, so only a positive count is taken.
        if (frames && *frames > 0) {
            ActBatBehavior::m_frame = *frames;
            host::Log::Info("gm: combat housekeeping every " + std::to_string(*frames) + " frames");
        } else {
            host::Log::Warning("gm: cframe needs a positive frame count: \"" + text + "\"");
        }
        // Returns for a refused count too, so a mistyped cframe line is not sent to the server.
        return;
    }
    // A text past what a message can hold would be cut or throw on the way out: refused whole.
    if (text.size() > ByteArray::kMaxStringBytes) {
        host::Log::Warning("gm: command of " + std::to_string(text.size()) + " bytes is too long to send");
        return;
    }
    host::Log::Info("gm: command \"" + text + "\"");
    // Without an existing network manager the command has been logged but is dropped; nothing is
    // queued for later.
    NetMgr* net = NetMgr::Existing();
    if (!net) return;
    const GMCommandRequest request{GMCommandRequest::kWorldChannel, 0, text, 0};
    net->SendRequest(wire::Outgoing(ProtocolIn::CMD_GM_MSG, request));
}

// The bound flag travels as 1 or 0: id 100002, count 5, bound gives "-item 100002 5 1".
void GMProxy::addItem(std::int32_t id, std::int32_t count, bool bound) {
    sendCommand("-item " + std::to_string(id) + " " + std::to_string(count) + " " + (bound ? "1" : "0"));
}
void GMProxy::switchTask(std::int32_t id) { sendCommand("-task " + std::to_string(id)); }
void GMProxy::switchScene(std::int32_t id) { sendCommand("-teleport " + std::to_string(id)); }
void GMProxy::addMonster(std::int32_t id) { sendCommand("-monster " + std::to_string(id) + " 1 1"); }

// 9, 5, 0 is sent as "-time 09:05:00".
void GMProxy::changeTime(std::int32_t h, std::int32_t m, std::int32_t s) {
    sendCommand("-time " + TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s));
}

bool GMProxy::isDateAvalible(std::int32_t y, std::int32_t m, std::int32_t d) {
    if (y < 2017) return false;
    if (d == 31 && (m == 4 || m == 6 || m == 9 || m == 11)) return false;
    if (m == 2 && d > 28) return false;
    return true;
}

void GMProxy::changeDate(std::int32_t y, std::int32_t m, std::int32_t d) {
    if (!isDateAvalible(y, m, d)) {
        PopTips::ShowPopTips("日期错误");
        return;
    }
    // Uses the same command word as changeTime; only the shape of the value differs. 2024, 3, 7
    // becomes "-time 20240307".
    sendCommand("-time " + std::to_string(y) + TwoDigits(m) + TwoDigits(d));
}

void GMProxy::win() { sendCommand("-win"); }
void GMProxy::lose() { sendCommand("-lose"); }
void GMProxy::revive() { sendCommand("-revive"); }
void GMProxy::die() { sendCommand("-die"); }
void GMProxy::revertDateTime() { sendCommand("-syn"); }
void GMProxy::addMGZDPoint(std::int32_t points) { sendCommand("-mgscore " + std::to_string(points)); }
void GMProxy::refreshSSFE() { sendCommand("refreshTgds"); }

// Goes out as a protocol request of its own, not as a GM line through sendCommand.
void GMProxy::enterDungeon(std::int32_t id) {
    host::Log::Info("gm: enter dungeon " + std::to_string(id));
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(ProtocolIn::CMD_ENTER_RAID, {id});
}

// Grants the experience still missing at the current level as a count of the experience item: a
// row asking 1000 with 300 already held grants 700.
void GMProxy::levelup() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role) return;
    const RoleBaseInfoVO& info = role->roleBaseInfo();
    const NewLvConfigPo* row = Row<NewLvConfigPo>(info.level);
    // Wide, then held to the field: a role past its level's experience must not wrap the count.
    const std::int64_t need = std::int64_t{row ? row->exp : 0} - static_cast<std::int32_t>(info.exp);
    addItem(kExpItem, static_cast<std::int32_t>(std::clamp<std::int64_t>(need, INT32_MIN, INT32_MAX)), true);
}

// Adds the rest of the current level to the full cost of the next nine. At level 5 that is the
// remainder of row 5 plus rows 6 to 14.
void GMProxy::levelup10() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role) return;
    const RoleBaseInfoVO& info = role->roleBaseInfo();
    const NewLvConfigPo* row = Row<NewLvConfigPo>(info.level);
    // Wide sums: ten levels of a large table must not wrap before the grant is cut to its field.
    std::int64_t need = std::int64_t{row ? row->exp : 0} - static_cast<std::int32_t>(info.exp);
    for (std::int32_t level = info.level + 1; level <= info.level + 9; ++level) {
        const NewLvConfigPo* next = Row<NewLvConfigPo>(level);
        // Near the end of the table the sum stops at the last row found, and the shorter total is
        // still granted.
        if (!next) break;
        need += next->exp;
    }
    addItem(kExpItem, static_cast<std::int32_t>(std::clamp<std::int64_t>(need, INT32_MIN, INT32_MAX)), true);
}

// Walks the ids 100002 to 100013 inclusive, which makes twelve separate unbound grants. The loop
// depends on the money items having consecutive ids.
void GMProxy::addMoney() {
    for (std::int32_t id = kCopperItem; id <= kLastMoneyItem; ++id) addItem(id, kMoneyCount, false);
}

namespace {

// Skips empty entries. The pointer belongs to the list's item, so use it at once and do not keep
// it across a change of the list.
const ItemVO* FirstHeld(const ItemProxy::ItemList& list, std::int32_t itemId) {
    for (const auto& item : list)
        if (item && item->itemId == itemId) return item.get();
    return nullptr;
}

}  // namespace

// Acts on the first case that holds: already worn, do nothing; in the bag, equip it; otherwise
// grant one and try to equip it shortly after.
void GMProxy::abilityLevelup() {
    ItemProxy* items = ItemProxy::Current();
    if (!items) return;
    if (FirstHeld(items->getRoleEquip(), kOneKeyEquip)) return;
    if (const ItemVO* held = FirstHeld(items->m_itemList, kOneKeyEquip)) {
        items->SendItemEquip(held->index);
        return;
    }
    addItem(kOneKeyEquip, 1, true);
    // The proxy and the bag are looked up afresh after the delay, since both may have changed. If
    // the item has not arrived by then nothing is equipped, and a later call finds it in the bag.
    After(0.05f, [](GMProxy&) {
        ItemProxy* later = ItemProxy::Current();
        if (!later) return;
        if (const ItemVO* held = FirstHeld(later->m_itemList, kOneKeyEquip))
            later->SendItemEquip(held->index);
    });
}

// Pays for and opens every remaining bag step. With costs "10|20|30|40" and openCount 1, the total
// is 20 + 30 + 40 = 90 and steps is 3.
void GMProxy::unlockBag() {
    const ItemProxy* items = ItemProxy::Current();
    const SystemParamPo* param = Row<SystemParamPo>(kBagCostParam);
    const std::vector<std::string> costs = StringUtil::Split(param ? param->param : std::string(), '|');
    std::int64_t total = 0;
    std::int32_t steps = 0;
    // A negative openCount is raised to 0 first; converted to size_t as it is, it would become a
    // huge index and skip the whole list.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, items ? items->openCount : 0));
         i < costs.size(); ++i) {
        // An entry that is not a number adds no cost but still counts as a step to unlock.
        total += StringUtil::TryParseInt(costs[i]).value_or(0);
        ++steps;
    }
    addItem(kCopperItem, static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)), false);
    if (steps == 0) return;
    // The unlock requests wait half a second so that the copper can be credited first. One request
    // is sent for each step.
    After(0.5f, [steps](GMProxy&) {
        NetMgr* net = NetMgr::Existing();
        if (!net) return;
        for (std::int32_t i = 0; i < steps; ++i) net->SendRequest(ProtocolIn::CMD_BAG_UNLOCK, {});
    });
}

void GMProxy::strengthen() {
    if (!isAutoStrengthen) return;
    const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
    std::int32_t slot = 0;
    std::int32_t level = 0;
    // Picks the lowest-numbered of slots 1 to 8 that is below the top level; a slot missing from
    // the dictionary counts as level 0. Without a strengthen proxy the loop does not run, slot
    // stays 0 and the switch is turned off below.
    for (std::int32_t s = 1; s <= 8 && strengthen; ++s) {
        const auto found = strengthen->Dic_Slot_LV.find(s);
        const std::int32_t at = found == strengthen->Dic_Slot_LV.end() ? 0 : found->second;
        if (at < kMaxStrengthenLevel) {
            slot = s;
            level = at;
            break;
        }
    }
    // Every slot at the top: nothing is left to strengthen, so the loop ends here.
    if (slot == 0) {
        isAutoStrengthen = false;
        host::Log::Info("gm: automatic strengthen done, no slot below " +
                        std::to_string(kMaxStrengthenLevel));
        return;
    }
    const EquipPowerPo* row = Row<EquipPowerPo>(level);
    // The cost is a comma-separated list of id|count pairs: "7|2,9|5" grants two of item 7 and
    // five of item 9. Pairs that are incomplete or not numeric are passed over.
    for (const std::string& pair : StringUtil::Split(row ? row->costItem : std::string(), ',')) {
        const std::vector<std::string> parts = StringUtil::Split(pair, '|');
        if (parts.size() < 2) continue;
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(parts[0]);
        const std::optional<std::int32_t> count = StringUtil::TryParseInt(parts[1]);
        if (id && count) addItem(*id, *count, true);
    }
    // Two pauses make up a round: one between the material grant and the enhance request, one
    // before the slot levels are read again. Each round starts from a timer, so the chain does not
    // deepen the call stack and checks the switch every time.
    After(0.05f, [slot](GMProxy& proxy) {
        if (NetMgr* net = NetMgr::Existing()) net->SendRequest(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, {slot});
        proxy.After(0.05f, [](GMProxy& again) { again.strengthen(); });
    });
}

void GMProxy::changeLogSwitch() {
    isShowLog = !isShowLog;
    if (isShowLog) {
        PopTips::ShowPopTips("打开日志开关");
        AssetBundleManager::EnableLog();
    } else {
        PopTips::ShowPopTips("关闭日志开关");
        AssetBundleManager::DisableLog();
    }
    // Follows the same flag as the asset bundle log, so both are switched together.
    Debuger::EnableLog = isShowLog;
}

// The flag flips first and then selects the speed: with 20 given, the first call asks for 20 and
// the next for 5.
void GMProxy::switchCheatSpeed(std::int32_t speedOn) {
    isCheatSpeed = !isCheatSpeed;
    changeSpeed(isCheatSpeed ? speedOn : 5);
    PopTips::ShowPopTips(isCheatSpeed ? "开启移动加速" : "关闭移动加速");
}

void GMProxy::changeSpeed(std::int32_t speed) {
    currentSpeed = speed;
    host::Log::Info("gm: move speed " + std::to_string(speed));
}

// Asks for the speed again when a hero is created while the switch is on. The value is a fixed 20,
// whatever speed was passed to switchCheatSpeed.
void GMProxy::OnHeroCreated() {
    if (isCheatSpeed) changeSpeed(20);
}

std::string GMProxy::getColor(std::int32_t quality) {
    switch (quality) {
        case 2:
            return "62dd82";
        case 3:
            return "64caf4";
        case 4:
            return "f5c800";
        case 5:
            return "c549ff";
        default:
            return "dde1e3";
    }
}

// Only items have a coloured form, and it leaves out the id; the other types ignore useColor and
// come back as name(id).
std::string GMProxy::getWholeName(const GMRecord& record, bool useColor) {
    switch (record.type) {
        case LIST_TYPE::ITEM: {
            const NewItemPo* row = Row<NewItemPo>(record.id);
            const std::string name = KitLite::GetItemName(row, nullptr);
            if (useColor) return ColorUtil::GetColorStringByQualityBlack(name, row ? row->quality : 0);
            return Named(name, record.id);
        }
        case LIST_TYPE::TASK:
            return NameOf<NewTaskPo>(record.id);
        case LIST_TYPE::MONSTER:
            return NameOf<NewMonsterPo>(record.id);
        case LIST_TYPE::SCENE:
            return NameOf<ScenePo>(record.id);
        case LIST_TYPE::DUNGEON:
            return NameOf<DungeonPo>(record.id);
    }
    return Named("", record.id);
}

// Writes the character as UTF-8, converts it to GB2312 and looks its code up by range. U+554A
// becomes the bytes E5 95 8A, then B0 A1, and 176 * 256 + 161 = 45217 gives "a". Whatever has no
// letter gives "*".
std::string GMProxy::getFirstChar(char32_t character) {
    std::string utf8;
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
    } else if (character < 0x800) {
        utf8 += static_cast<char>(0xC0 | (character >> 6));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (character >> 12));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (character >> 18));
        utf8 += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
    const std::optional<std::string> bytes = host::Gb2312::Encode(utf8);
    // ASCII encodes to a single byte and characters outside GB2312 to nothing; neither has a code
    // to look up.
    if (!bytes || bytes->size() != 2) return "*";
    // The casts matter where char is signed: bytes from 0x80 up would otherwise count as negative
    // and spoil the code.
    const std::int32_t code =
        static_cast<unsigned char>((*bytes)[0]) * 256 + static_cast<unsigned char>((*bytes)[1]);
    if (code < kFirstInitialCode) return "*";
    for (const InitialRange& range : kInitials)
        if (code <= range.last) return range.letter;
    // Codes above the last bound end here. GB2312 orders its second block of characters by
    // radical, so their position tells nothing about the sound.
    return "*";
}

// ASCII is left out of the result: "A中" gives just "z", as 中 has code 54992, between the bounds
// 54480 and 55289.
std::string GMProxy::getPingyinName(std::string_view name) {
    std::string initials;
    std::size_t at = 0;
    char32_t point = 0;
    // The loop ends only because Next moves the position forward even when it reports a malformed
    // byte.
    while (at < name.size()) {
        // A malformed byte is passed over, as the converter would refuse it anyway.
        if (!host::CodePoints::Next(name, at, point)) continue;
        if (point > 127) initials += getFirstChar(point);
    }
    return initials;
}

// Replaces the previous result. Each case must pair the type with its own table, since the type is
// stored in the record and getWholeName later uses it to choose where to look up the id.
void GMProxy::Search(LIST_TYPE type, const std::string& text) {
    poList = {};
    switch (type) {
        case LIST_TYPE::ITEM:
            Collect<NewItemPo>(type, poList, text);
            break;
        case LIST_TYPE::TASK:
            Collect<NewTaskPo>(type, poList, text);
            break;
        case LIST_TYPE::MONSTER:
            Collect<NewMonsterPo>(type, poList, text);
            break;
        case LIST_TYPE::SCENE:
            Collect<ScenePo>(type, poList, text);
            break;
        case LIST_TYPE::DUNGEON:
            Collect<DungeonPo>(type, poList, text);
            break;
    }
}

#else

// Registers the proxy as a data model in this build too, where its Reset does nothing.
GMProxy::GMProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

#endif
