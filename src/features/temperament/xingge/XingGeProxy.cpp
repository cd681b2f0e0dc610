/*
 * Holds the trait values and the buff records, both built on demand from the static tables and
 * then updated by what the server sends. Readers and setters alike reach them through XingGeData
 * and XingGeBuffList, so the lists are built before use. Sorting reorders the buff list itself, so
 * a buff is looked up by id and not by position. Reset drops everything, and the next access
 * starts again with zero values and cleared flags.
 */
#include "features/temperament/xingge/XingGeProxy.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "base/math/BoundedInt.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/temperament/CharacterPo.h"
#include "features/temperament/xingge/XingGeMessage.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "role/CharacterEffectPo.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

// The table writes rich-text tags with parentheses.
std::string WithTags(std::string text) {
    // "(b)" becomes "<b>". Every parenthesis is replaced, so a text passed through here cannot
    // show one.
    std::replace(text.begin(), text.end(), '(', '<');
    std::replace(text.begin(), text.end(), ')', '>');
    return text;
}

std::string Piece(const std::string& text, std::size_t index) {
    // For "a|b", index 1 gives "b" and index 2 gives an empty text.
    const std::vector<std::string> pieces = StringUtil::Split(text, '|');
    return index < pieces.size() ? pieces[index] : std::string();
}

bool Blank(const std::string& text) {
    // True for an empty text as well. The range from '\t' to '\r' covers tab, line feed, vertical
    // tab, form feed and carriage return.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

XingGeProxy::XingGeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

XingGeProxy* XingGeProxy::Current() { return host::Registered<XingGeProxy>(); }

// Built at the first access that finds the tables loaded: an access before the tables would
// otherwise leave the character without traits or buffs for the rest of the login.
std::vector<std::int32_t>& XingGeProxy::XingGeData() {
    if (!dataBuilt_) {
        const std::size_t rows = StaticDataManager::Instance().GetStaticData<CharacterPo>().size();
        data_.assign(rows, 0);
        // Stays false while the table has no rows, so the next call tries again.
        dataBuilt_ = rows > 0;
    }
    return data_;
}

std::vector<XingGeBuffVO>& XingGeProxy::XingGeBuffList() {
    if (!buffsBuilt_) {
        buffs_.clear();
        for (const CharacterEffectPo& row :
             StaticDataManager::Instance().GetStaticData<CharacterEffectPo>()) {
            XingGeBuffVO buff;
            buff.id = row.id;
            buff.buffName = row.name;
            buff.icon = row.icon;
            buff.pictureMerge = row.pictureMerge;
            // The row keeps both texts in one column, condition first and effect second, split by
            // '|'.
            buff.description = WithTags(Piece(row.description, 1));
            buff.condition = WithTags(Piece(row.description, 0));
            buffs_.push_back(std::move(buff));
        }
        buffsBuilt_ = !buffs_.empty();
    }
    return buffs_;
}

std::int32_t XingGeProxy::GetXingGeValue(std::int32_t id) {
    const std::vector<std::int32_t>& values = XingGeData();
    // Ids count from 1 and the list from 0, so id 1 reads values[0].
    if (id < 1 || static_cast<std::size_t>(id) > values.size()) return 0;
    return values[static_cast<std::size_t>(id) - 1];
}

std::string XingGeProxy::GetXingGeName(std::int32_t type, std::int32_t value) const {
    const std::vector<CharacterPo>& rows = StaticDataManager::Instance().GetStaticData<CharacterPo>();
    if (type < 1 || static_cast<std::size_t>(type) > rows.size()) return {};
    return Piece(rows[static_cast<std::size_t>(type) - 1].name, value >= 1 ? 1 : 0);
}

bool XingGeProxy::GetShan_E() {
    // Summed in 64 bits, so large trait values cannot overflow. Traits of 3, -5 and 2 sum to 0,
    // which still counts as good.
    std::int64_t sum = 0;
    for (std::int32_t value : XingGeData()) sum += value;
    return sum >= 0;
}

std::vector<XingGeBuffVO> XingGeProxy::GetEquipBuff() {
    // These are copies: changing one leaves the model's record as it was.
    std::vector<XingGeBuffVO> equipped;
    for (const XingGeBuffVO& buff : XingGeBuffList())
        if (buff.isEquip) equipped.push_back(buff);
    return equipped;
}

// An equipped buff goes first even if it is not marked unlocked. From locked 9, unlocked 4,
// equipped 7 and locked 2 the order becomes 7, 4, 2, 9. The result is gathered in tempBuffList
// because the passes still read the list, and is then copied back; a pointer taken from FindBuff
// earlier must not be used after this.
void XingGeProxy::SortedList() {
    std::vector<XingGeBuffVO>& list = XingGeBuffList();
    tempBuffList.clear();
    std::vector<XingGeBuffVO> locked;
    for (const XingGeBuffVO& buff : list)
        if (buff.isEquip) tempBuffList.push_back(buff);
    for (const XingGeBuffVO& buff : list)
        if (buff.isActivity && !buff.isEquip) tempBuffList.push_back(buff);
    for (const XingGeBuffVO& buff : list)
        if (!buff.isActivity && !buff.isEquip) locked.push_back(buff);
    std::stable_sort(locked.begin(), locked.end(),
                     [](const XingGeBuffVO& a, const XingGeBuffVO& b) { return a.id < b.id; });
    tempBuffList.insert(tempBuffList.end(), locked.begin(), locked.end());
    list = tempBuffList;
}

bool XingGeProxy::BuffIsActivity(std::int32_t id) {
    const CharacterEffectPo* row = StaticDataManager::Instance().GetStaticData<CharacterEffectPo>(id);
    if (!row) return false;
    std::vector<CharacterEffectPo::Need> needs;
    try {
        needs = row->NeedCharacterItems();
    } catch (const std::exception& malformed) {
        host::Log::Warning("temperament buff " + std::to_string(id) + ": needCharacter: " + malformed.what());
        // A row whose needs cannot be parsed counts as locked, so one bad row does not stop
        // RefreshBuffActivity from checking the others.
        return false;
    }
    if (needs.empty()) return false;
    for (const CharacterEffectPo::Need& need : needs) {
        const std::int32_t value = GetXingGeValue(need.traitId);
        // The sign of the need picks the direction: a need of 20 is met by 25 but not by 19, a
        // need of -20 by -25 but not by -19. A need of 0 is never met.
        const bool met = need.value > 0 ? value >= need.value : (need.value < 0 && value <= need.value);
        if (!met) return false;
    }
    return true;
}

// Works the unlocked flags out from the current trait values and overwrites those the server sent.
void XingGeProxy::RefreshBuffActivity(bool needTip) {
    for (XingGeBuffVO& buff : XingGeBuffList()) {
        const bool unlocked = BuffIsActivity(buff.id);
        // Tested before the flag is overwritten, since the old flag is what tells a new unlock
        // from an earlier one.
        if (needTip && unlocked && !buff.isActivity) NotifyFacade(N::UNLOCK_NEW_BUFF, buff);
        buff.isActivity = unlocked;
    }
}

// Only sends the request. The local flags stay as they are until a list arrives through
// SetEquipBuffs.
void XingGeProxy::SendEquipBuff(std::int32_t id, std::int32_t activity) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHARACTER_BUFF_INFO, Message::XingGeEquipRequest{id, activity}));
}

void XingGeProxy::SnedResetXingGe(std::int32_t id) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHARACTER_RESET, Message::XingGeResetRequest{id}));
}

void XingGeProxy::Reset() {
    data_.clear();
    buffs_.clear();
    tempBuffList.clear();
    // The built marks must fall together with the lists; otherwise the accessors would go on
    // returning empty ones.
    dataBuilt_ = buffsBuilt_ = false;
}

void XingGeProxy::SetXingGeData(const std::vector<std::int32_t>& values) {
    // Going through XingGeData marks the list as built once the table has rows. Writing data_
    // directly would let the next access fill it with zeros again.
    std::vector<std::int32_t>& data = XingGeData();
    data.assign(values.begin(), values.end());
    NotifyFacade(N::UPDATE_XINGGEINFO);
}

void XingGeProxy::ChangeXingGeData(const std::vector<std::int32_t>& changes) {
    std::vector<std::int32_t>& data = XingGeData();
    if (data.size() < changes.size()) data.resize(changes.size(), 0);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Changes of 0, 5, 0 and -2 raise CHANGE_XINGGE twice, for 5 with "2" and for -2 with "4",
        // the text being the trait id. One UPDATE_XINGGE_VALUE follows, even when every change is
        // 0.
        if (changes[i] == 0) continue;
        data[i] = bounded::Add(data[i], changes[i]);
        // A listener of one change sees that trait already changed and the later ones not yet.
        NotifyFacade(N::CHANGE_XINGGE, changes[i], std::to_string(i + 1));
    }
    NotifyFacade(N::UPDATE_XINGGE_VALUE);
}

void XingGeProxy::SetEquipBuffs(const std::vector<std::int32_t>& ids) {
    // The message lists all equipped buffs, so flags are cleared first and a buff left out of it
    // ends up taken off. Ids that are not in the table are skipped.
    for (XingGeBuffVO& buff : XingGeBuffList()) buff.isEquip = false;
    for (std::int32_t id : ids)
        if (XingGeBuffVO* buff = FindBuff(id)) buff->isEquip = true;
    NotifyFacade(N::UPDATE_XINGGEBUFF);
}

void XingGeProxy::SetActivityBuffs(const std::vector<std::int32_t>& ids) {
    for (XingGeBuffVO& buff : XingGeBuffList()) buff.isActivity = false;
    for (std::int32_t id : ids)
        if (XingGeBuffVO* buff = FindBuff(id)) buff->isActivity = true;
    NotifyFacade(N::UPDATE_XINGGEBUFF);
}

void XingGeProxy::AddActivityBuff(std::int32_t id) {
    // An unknown id raises only UPDATE_XINGGEBUFF. A buff that was already unlocked is announced
    // again.
    if (XingGeBuffVO* buff = FindBuff(id)) {
        buff->isActivity = true;
        NotifyFacade(N::UNLOCK_NEW_BUFF, *buff);
    }
    NotifyFacade(N::UPDATE_XINGGEBUFF);
}

// The pointer leads into the list itself, so use it at once and do not keep it across SortedList
// or Reset.
XingGeBuffVO* XingGeProxy::FindBuff(std::int32_t id) {
    for (XingGeBuffVO& buff : XingGeBuffList())
        if (buff.id == id) return &buff;
    return nullptr;
}

std::optional<std::vector<std::int32_t>> XingGeProxy::ParseIdList(const std::string& text) {
    std::vector<std::int32_t> ids;
    if (Blank(text)) return ids;
    for (const std::string& piece : StringUtil::Split(text, ',')) {
        // from_chars does not skip leading white space and stops at trailing white space, so both
        // ends are trimmed first: " 7 " is read as 7.
        std::size_t from = 0, to = piece.size();
        while (from < to && Blank(piece.substr(from, 1))) ++from;
        while (to > from && Blank(piece.substr(to - 1, 1))) --to;
        std::int32_t id = 0;
        const char* begin = piece.data() + from;
        const char* end = piece.data() + to;
        const auto [stop, error] = std::from_chars(begin, end, id);
        // Refuses a piece of spaces only, a number too large for 32 bits, and one with something
        // left over, such as "7x". One bad piece drops the ids already read.
        if (begin == end || error != std::errc() || stop != end) return std::nullopt;
        ids.push_back(id);
    }
    return ids;
}
