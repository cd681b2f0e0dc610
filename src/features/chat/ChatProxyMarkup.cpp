// The chat proxy's markup: the emotion pictures, the outgoing conversion of a typed text and the
// item labels picked into it.

#include <algorithm>

#include "base/sprite/SpriteLoader.h"
#include "features/chat/ChatProxy.h"
#include "util/string/StringUtil.h"

namespace {

constexpr const char* kEmotionAtlas = "chat_emotion";

// Emotion keys in map order with their frame counts; keys above 1000 are the big emotions.
constexpr std::pair<int, int> kEmotions[] = {
    {1, 2},    {2, 4},    {3, 2},    {4, 2},    {5, 2},    {7, 2},    {8, 4},    {10, 4},   {11, 2},
    {12, 2},   {13, 2},   {14, 7},   {15, 6},   {16, 2},   {17, 3},   {18, 4},   {19, 2},   {22, 7},
    {23, 2},   {24, 2},   {26, 4},   {27, 5},   {28, 2},   {29, 4},   {30, 4},   {31, 4},   {32, 2},
    {33, 3},   {34, 5},   {35, 7},   {36, 2},   {37, 5},   {38, 3},   {39, 2},   {40, 4},   {41, 4},
    {42, 4},   {43, 4},   {44, 2},   {45, 5},   {46, 6},   {1001, 8}, {1002, 8}, {1003, 8}, {1004, 8},
    {1005, 8}, {1006, 8}, {1007, 8}, {1008, 8}, {1009, 8}, {1010, 8},
};

// Pads with zeros to three digits: 7 becomes "007", while 1234 stays as it is. The size test keeps
// the unsigned subtraction from wrapping round on longer numbers.
std::string ThreeDigits(int frame) {
    std::string digits = std::to_string(frame);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

}  // namespace

// Built once on the first call and shared afterwards. The entry {1, 2} gives "biaoqing_1_001" and
// "biaoqing_1_002", and {1001, 8} starts with "bigbiaoqing_1001_001". The order counts, because
// loadEmotionSprite appends frames in it.
const std::vector<std::string>& ChatProxy::EmotionFrameNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [key, frames] : kEmotions)
            for (int frame = 1; frame <= frames; ++frame)
                all.push_back((key > 1000 ? "bigbiaoqing_" : "biaoqing_") + std::to_string(key) + "_" +
                              ThreeDigits(frame));
        return all;
    }();
    return names;
}

const ChatProxy::EmotionFrames& ChatProxy::_dicDynamicEmotion() {
    loadEmotionPic();
    return dicDynamicEmotion_;
}

void ChatProxy::loadEmotionPic() {
    // The empty test keeps a second load from appending every frame again. If no sprite could be
    // loaded, the next call tries once more.
    if (dicDynamicEmotion_.empty()) loadEmotionSprite({}, kEmotionAtlas);
}

void ChatProxy::loadEmotionSprite(const std::string&, const std::string& atlas) {
    for (const std::string& name : EmotionFrameNames()) {
        const std::size_t first = name.find('_');
        if (first == std::string::npos) break;
        const std::size_t second = name.find('_', first + 1);
        // The key is the text between the two underscores: in "biaoqing_14_003" they stand at 8
        // and 11, so two characters from 9 give "14".
        const std::string key =
            name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        const std::optional<host::Sprite> frame = SpriteLoader::LoadSprite("SpriteSheet/" + atlas, name);
        // A missing picture is skipped, and an emotion enters the list only with its first loaded
        // frame, so no entry is without frames.
        if (!frame) continue;
        auto known = std::find_if(dicDynamicEmotion_.begin(), dicDynamicEmotion_.end(),
                                  [&key](const auto& entry) { return entry.first == key; });
        if (known == dicDynamicEmotion_.end()) {
            dicDynamicEmotion_.emplace_back(key, std::vector<host::Sprite>{});
            // emplace_back may move the vector's storage, so the iterator has to be taken anew.
            known = std::prev(dicDynamicEmotion_.end());
        }
        known->second.push_back(*frame);
    }
}

// Loads the pictures on first use. The pointer leads into the proxy's own list and holds only
// while that list is unchanged; null means no frames are known for the key.
const std::vector<host::Sprite>* ChatProxy::getListSprite(const std::string& key) {
    for (const auto& [known, frames] : _dicDynamicEmotion())
        if (known == key) return &frames;
    return nullptr;
}

std::string ChatProxy::Convert(const std::string& s) {
    std::string out;
    for (const std::string& piece : StringUtil::REG_SIMPLE_EMOTION.Split(s)) {
        const bool code = !piece.empty() && piece[0] == '#';
        const std::string digits = code ? piece.substr(1) : std::string();
        // A code turns into an emotion tag only if frames exist for it: a piece "#14" does, while
        // "#6" has no entry and stays as typed. Keys above 1000 get the larger measures.
        if (code && !digits.empty() && getListSprite(digits)) {
            const bool big = StringUtil::TryParseInt(digits).value_or(0) > 1000;
            out += big ? StringUtil::buildEmotionString(digits, 100, 100, 2.6f)
                       : StringUtil::buildEmotionString(digits, 23, 23, 1.3f);
        } else {
            out += piece;
        }
    }
    for (const auto& [label, link] : dicShowItemString) {
        // An empty label would match at every position and the loop would never end.
        if (label.empty()) continue;
        for (std::size_t at = out.find(label); at != std::string::npos;
             at = out.find(label, at + link.size()))
            out.replace(at, label.size(), link);
    }
    return out;
}

std::string ChatProxy::SendStr(const std::string& s) { return Convert(s); }

// Adds the picked items in the form that TakeAttachments splits on the receiving side: "hi" with
// an item under key 12 becomes "hi&12-{...}". The item store is left as it is.
std::string ChatProxy::SendStr2(const std::string& s) {
    std::string out = Convert(s);
    for (const auto& [key, json] : dicSendItemVoJasonStr) out += "&" + key + "-" + json;
    return out;
}

std::int32_t ChatProxy::addDicInputEquip(std::int32_t key, const std::string& name) {
    if (dicInputEquip.count(key)) return 0;
    // Counted before the insert, so the entry does not count itself: the first key with a name
    // gives 0, a second key with the same name gives 1. A key already present also gives 0 and
    // keeps its name.
    const auto earlier = std::count_if(dicInputEquip.begin(), dicInputEquip.end(),
                                       [&name](const auto& entry) { return entry.second == name; });
    dicInputEquip[key] = name;
    return static_cast<std::int32_t>(earlier);
}

void ChatProxy::addShowItemString(const std::string& key, const std::string& value) {
    const bool known = std::any_of(dicShowItemString.begin(), dicShowItemString.end(),
                                   [&key](const auto& entry) { return entry.first == key; });
    // The first link recorded for a label stays; a later one for the same label is ignored.
    if (!known) dicShowItemString.emplace_back(key, value);
}
