/*
 * Converts item records between three forms: the client's ItemVO, the ChatItemVO a chat line
 * carries, and JSON text. ToJson writes through small helpers that turn each list, map or gem
 * record into a JSON value. FromJson goes the other way through the Read helpers, which throw
 * Refused at the first bad member; FromJson catches that, logs it and returns nothing, so a
 * half-read record does not get out. Text keys of maps are kept as they came in and become numbers
 * in toItemVO.
 */
#include "features/chat/ChatItemVO.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/log/Log.h"
#include "session/chat/ChatLineBuilder.h"
#include "util/string/StringUtil.h"

namespace {

using nlohmann::json;

// A record the reader refuses.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

json AttributeJson(const EquipmentAttributeVO& entry) {
    return {{"attrKey", entry.attrKey}, {"attrValue", entry.attrValue}, {"mul", entry.mul}};
}

// An absent value is written as null, and Member reads null as absent, so the difference between
// "no list" and "empty list" survives a round trip through the text.
template <class T>
json OrNull(const std::optional<T>& value, json (*write)(const T&)) {
    return value ? write(*value) : json(nullptr);
}

json ListJson(const std::vector<EquipmentAttributeVO>& list) {
    // Starting from an explicit array makes an empty list come out as []; a default json value
    // would be null and would read back as absent.
    json out = json::array();
    for (const EquipmentAttributeVO& entry : list) out.push_back(AttributeJson(entry));
    return out;
}

json IntMapJson(const std::map<std::string, std::int32_t>& map) {
    // Same reason as for lists: an empty map has to come out as {} and not as null.
    json out = json::object();
    for (const auto& [key, value] : map) out[key] = value;
    return out;
}

json RecastMapJson(const std::map<std::string, EquipmentAttributeVO>& map) {
    json out = json::object();
    for (const auto& [key, value] : map) out[key] = AttributeJson(value);
    return out;
}

json GemsJson(const GemVO& gems) {
    return {{"EquipType", gems.EquipType},
            {"Gem1Id", gems.Gem1Id},
            {"Gem2Id", gems.Gem2Id},
            {"Gem3Id", gems.Gem3Id}};
}

// Takes a JSON integer that fits int32. Fractions, strings and booleans are refused, and so is
// 1.0, because the parser stores it as a float.
std::int32_t Int(const json& value, const char* name) {
    if (!value.is_number_integer()) throw Refused(std::string(name) + " is no integer");
    const auto wide = value.get<std::int64_t>();
    // Large positive numbers are held as uint64 and can wrap in the int64 read above:
    // 18446744073709551615 would turn into -1 and pass the range test below. Checking the unsigned
    // value first stops that.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > 0x7fffffffu)
        throw Refused(std::string(name) + " is out of range");
    if (wide < INT32_MIN || wide > INT32_MAX) throw Refused(std::string(name) + " is out of range");
    return static_cast<std::int32_t>(wide);
}

// A member that is absent keeps its default; null is absent too.
const json* Member(const json& object, const char* name) {
    // The returned pointer refers into the object, so it is good only while that object lives and
    // stays unchanged.
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

void ReadInt(const json& object, const char* name, std::int32_t& into) {
    if (const json* value = Member(object, name)) into = Int(*value, name);
}

// Reads one entry of a list or recast map. The name passed in is that of the enclosing member, so
// the log tells which list held the bad entry; a bad number inside is reported under its own name,
// such as attrKey.
EquipmentAttributeVO AttributeFrom(const json& value, const char* name) {
    // Needed because find on a non-object just reports nothing found: an entry such as 5 would
    // otherwise pass as an attribute with all its defaults.
    if (!value.is_object()) throw Refused(std::string(name) + " holds an entry that is no object");
    EquipmentAttributeVO entry;
    ReadInt(value, "attrKey", entry.attrKey);
    ReadInt(value, "attrValue", entry.attrValue);
    ReadInt(value, "mul", entry.mul);
    return entry;
}

// Runs after the type check, since size() of a plain number is 1, and before the entries are
// converted. 64 entries pass, 65 refuse the record.
void Bounded(const json& value, const char* name) {
    if (value.size() > ChatItemVO::kMaxEntries) throw Refused(std::string(name) + " has too many entries");
}

// Leaves the target as it was when the member is absent. An empty array still sets it, to an empty
// list.
void ReadList(const json& object, const char* name, std::optional<std::vector<EquipmentAttributeVO>>& into) {
    const json* value = Member(object, name);
    if (!value) return;
    if (!value->is_array()) throw Refused(std::string(name) + " is no list");
    Bounded(*value, name);
    // Filled apart from the target and moved in at the end, so a throw halfway through leaves the
    // target untouched.
    std::vector<EquipmentAttributeVO> list;
    for (const json& entry : *value) list.push_back(AttributeFrom(entry, name));
    into = std::move(list);
}

void ReadIntMap(const json& object, const char* name,
                std::optional<std::map<std::string, std::int32_t>>& into) {
    const json* value = Member(object, name);
    if (!value) return;
    if (!value->is_object()) throw Refused(std::string(name) + " is no map");
    Bounded(*value, name);
    std::map<std::string, std::int32_t> map;
    // Keys are taken as any text here; only the values are checked. A key that is no number is
    // dropped later, by IntKeys.
    for (const auto& [key, entry] : value->items()) map[key] = Int(entry, name);
    into = std::move(map);
}

void ReadRecastMap(const json& object, const char* name,
                   std::optional<std::map<std::string, EquipmentAttributeVO>>& into) {
    const json* value = Member(object, name);
    if (!value) return;
    if (!value->is_object()) throw Refused(std::string(name) + " is no map");
    Bounded(*value, name);
    std::map<std::string, EquipmentAttributeVO> map;
    for (const auto& [key, entry] : value->items()) map[key] = AttributeFrom(entry, name);
    into = std::move(map);
}

// Absent and empty maps both give an empty result. If two text keys parse to the same number,
// emplace keeps the one that comes first in text order and ignores the later one.
template <class V>
std::map<std::int32_t, V> IntKeys(const std::optional<std::map<std::string, V>>& map) {
    std::map<std::int32_t, V> out;
    if (!map) return out;
    for (const auto& [key, value] : *map)
        if (const std::optional<std::int32_t> number = StringUtil::TryParseInt(key)) out.emplace(*number, value);
    return out;
}

// ItemVO has plain lists, so an absent list turns into an empty one here and the difference is
// lost from this point on.
template <class T>
T ValueOr(const std::optional<T>& value) {
    return value ? *value : T{};
}

}  // namespace

ChatItemVO ChatItemVO::buildChatItemVoByItemVo(const ItemVO& vo) {
    return ChatLineBuilder::buildChatItemVoByItemVo<ChatItemVO>(vo);
}

ItemVO ChatItemVO::toItemVO() const {
    ItemVO vo;
    vo.index = index;
    vo.itemId = itemId;
    vo.num = num;
    vo.bind = bind;
    vo.enhance = enhance;
    vo.type = type;
    vo.subType = subType;
    vo.locked = locked;
    vo.sellDttm = sellDttm;
    vo.select = select;
    vo.equipSlotLv = equipSlotLv;
    vo.equipmentAttrList = ValueOr(equipmentAttrList);
    vo.equipmentClearAttrList = ValueOr(equipmentClearAttrList);
    vo.equipmentRecastAttrList = ValueOr(equipmentRecastAttrList);
    vo.equipmentRecastTempAttrList = ValueOr(equipmentRecastTempAttrList);
    vo.equipmentInscriptionAttrList = ValueOr(equipmentInscriptionAttrList);
    vo.equipmentGems = equipmentGems;
    vo.equipmentAttrMap = IntKeys(equipmentAttrMap);
    vo.equipmentClearAttrMap = IntKeys(equipmentClearAttrMap);
    vo.equipmentInscriptionAttrMap = IntKeys(equipmentInscriptionAttrMap);
    vo.equipmentRecastAttrMap = IntKeys(equipmentRecastAttrMap);
    vo.equipmentRecastTempAttrMap = IntKeys(equipmentRecastTempAttrMap);
    vo.recastCount = recastCount;
    vo.clearCount = clearCount;
    vo.inscriptionItemId = inscriptionItemId;
    vo.speId = speId;
    return vo;
}

// The json type sorts its keys, so the text comes out in alphabetical order, not in the order
// listed here. packTab and isBind are written for readers of the text, but FromJson takes neither
// back: isBind follows from bind.
std::string ChatItemVO::ToJson() const {
    json out = {
        {"index", index},
        {"itemId", itemId},
        {"num", num},
        {"bind", bind},
        {"enhance", enhance},
        {"type", type},
        {"packTab", packTab},
        {"subType", subType},
        {"locked", locked},
        {"sellDttm", sellDttm},
        {"select", select},
        {"equipSlotLv", equipSlotLv},
        {"equipmentAttrList", OrNull(equipmentAttrList, &ListJson)},
        {"equipmentClearAttrList", OrNull(equipmentClearAttrList, &ListJson)},
        {"equipmentRecastAttrList", OrNull(equipmentRecastAttrList, &ListJson)},
        {"equipmentRecastTempAttrList", OrNull(equipmentRecastTempAttrList, &ListJson)},
        {"equipmentInscriptionAttrList", OrNull(equipmentInscriptionAttrList, &ListJson)},
        {"equipmentGems", OrNull(equipmentGems, &GemsJson)},
        {"equipmentAttrMap", OrNull(equipmentAttrMap, &IntMapJson)},
        {"equipmentClearAttrMap", OrNull(equipmentClearAttrMap, &IntMapJson)},
        {"equipmentInscriptionAttrMap", OrNull(equipmentInscriptionAttrMap, &IntMapJson)},
        {"equipmentRecastAttrMap", OrNull(equipmentRecastAttrMap, &RecastMapJson)},
        {"equipmentRecastTempAttrMap", OrNull(equipmentRecastTempAttrMap, &RecastMapJson)},
        {"recastCount", recastCount},
        {"clearCount", clearCount},
        {"inscriptionItemId", inscriptionItemId},
        {"speId", speId},
        {"isBind", isBind()},
    };
    return out.dump();
}

// The checks run from cheap to costly: length, then syntax, then each member. An empty object {}
// is accepted and gives a record with every field at its default.
std::optional<ChatItemVO> ChatItemVO::FromJson(const std::string& text) {
    // The limit is 65536 bytes inclusive, tested before parsing so that an oversized text costs no
    // parse.
    if (text.size() > kMaxJsonBytes) {
        host::Log::Error("chat item record refused: " + std::to_string(text.size()) + " bytes");
        return std::nullopt;
    }
    // With false as the last argument a syntax error comes back as a discarded value instead of an
    // exception; the try block below starts later and handles Refused only.
    const json in = json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        host::Log::Error("chat item record refused: no JSON object");
        return std::nullopt;
    }
    try {
        ChatItemVO chat;
        ReadInt(in, "index", chat.index);
        ReadInt(in, "itemId", chat.itemId);
        ReadInt(in, "num", chat.num);
        ReadInt(in, "bind", chat.bind);
        ReadInt(in, "enhance", chat.enhance);
        ReadInt(in, "type", chat.type);
        ReadInt(in, "subType", chat.subType);
        ReadInt(in, "locked", chat.locked);
        ReadInt(in, "sellDttm", chat.sellDttm);
        if (const json* select = Member(in, "select")) {
            // The type is tested before get<bool>, which would throw the library's own exception
            // on a mismatch, and the catch below does not handle that one. A 1 or "true" is
            // refused.
            if (!select->is_boolean()) throw Refused("select is no bool");
            chat.select = select->get<bool>();
        }
        ReadInt(in, "equipSlotLv", chat.equipSlotLv);
        ReadList(in, "equipmentAttrList", chat.equipmentAttrList);
        ReadList(in, "equipmentClearAttrList", chat.equipmentClearAttrList);
        ReadList(in, "equipmentRecastAttrList", chat.equipmentRecastAttrList);
        ReadList(in, "equipmentRecastTempAttrList", chat.equipmentRecastTempAttrList);
        ReadList(in, "equipmentInscriptionAttrList", chat.equipmentInscriptionAttrList);
        if (const json* gems = Member(in, "equipmentGems")) {
            if (!gems->is_object()) throw Refused("equipmentGems is no object");
            // Gem members left out keep the GemVO defaults; the record is stored once all four
            // have been read.
            GemVO record;
            ReadInt(*gems, "EquipType", record.EquipType);
            ReadInt(*gems, "Gem1Id", record.Gem1Id);
            ReadInt(*gems, "Gem2Id", record.Gem2Id);
            ReadInt(*gems, "Gem3Id", record.Gem3Id);
            chat.equipmentGems = record;
        }
        ReadIntMap(in, "equipmentAttrMap", chat.equipmentAttrMap);
        ReadIntMap(in, "equipmentClearAttrMap", chat.equipmentClearAttrMap);
        ReadIntMap(in, "equipmentInscriptionAttrMap", chat.equipmentInscriptionAttrMap);
        ReadRecastMap(in, "equipmentRecastAttrMap", chat.equipmentRecastAttrMap);
        ReadRecastMap(in, "equipmentRecastTempAttrMap", chat.equipmentRecastTempAttrMap);
        ReadInt(in, "recastCount", chat.recastCount);
        ReadInt(in, "clearCount", chat.clearCount);
        ReadInt(in, "inscriptionItemId", chat.inscriptionItemId);
        ReadInt(in, "speId", chat.speId);
        // packTab is not carried over, whatever the sender wrote.
        return chat;
    } catch (const Refused& refused) {
        // The log carries the reason and the member's name but not the value that was sent.
        host::Log::Error(std::string("chat item record refused: ") + refused.what());
        return std::nullopt;
    }
}
