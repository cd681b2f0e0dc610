#include "util/kit/KitLite.h"

#include <filesystem>

#include "host/log/Log.h"
#include "host/scene/Application.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/records/BuffPo.h"
#include "core/records/NewMonsterPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "util/string/StringUtil.h"

namespace {

std::string Decimal(std::int64_t value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

// At least two digits: a one-character decimal form gets a leading "0".
std::string TwoDigits(std::int64_t value) {
    std::string text = Decimal(value);
    return text.size() == 1 ? "0" + text : text;
}

std::string Text(const char* key) { return LocalizationText::GetText(key); }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string OpenDays(std::string_view weekDays, const char* const (&names)[7]) {
    if (weekDays.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
    std::string text(weekDays);
    ReplaceAll(text, "|", "丶");
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        if (c >= '1' && c <= '7') {
            out += names[c - '1'];
        } else {
            out += c;
        }
    }
    return out;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

bool KitLite::IsLevelOver(std::int64_t level) { return level > LgLv; }

std::string KitLite::GetLevelString(std::int32_t level, bool) { return Decimal(level); }

std::string KitLite::GetLevelStringWithColor(std::int32_t level, std::string_view) { return Decimal(level); }

std::string KitLite::GetTimeFormatFS(std::int32_t seconds, bool chinese) {
    const std::string minutes = TwoDigits(seconds / 60);
    const std::string rest = TwoDigits(seconds % 60);
    if (!chinese) return minutes + ":" + rest;
    return minutes + Text("Activity_fen") + rest + Text("Gang_Second");
}

std::string KitLite::GetTimeFormatHFS(std::int32_t seconds, bool chinese) {
    const std::string hours = TwoDigits(seconds / 3600);
    const std::string minutes = TwoDigits(seconds % 3600 / 60);
    const std::string rest = TwoDigits(seconds % 60);
    if (!chinese) return hours + ":" + minutes + ":" + rest;
    return hours + Text("Gang_Hour") + minutes + Text("Activity_fen") + rest + Text("Gang_Second");
}

std::string KitLite::GetTimeFormatHF(std::int32_t seconds, bool chinese) {
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = seconds % 3600 / 60;
    if (!chinese) return TwoDigits(hours) + ":" + TwoDigits(minutes);
    std::string text;
    if (seconds >= 3600) text += Decimal(hours) + Text("Gang_Hour");
    if (minutes >= 1) text += Decimal(minutes) + Text("Gang_Minute");
    return text;
}

std::string KitLite::GetTimeFormatDHMS(std::int32_t seconds, std::int32_t parts) {
    std::string text;
    if ((parts & 1) != 0 && seconds >= 86400) text += Decimal(seconds / 86400) + Text("Gang_DAY");
    const std::int32_t afterDays = seconds % 86400;
    if ((parts & 2) != 0 && afterDays >= 3600) text += Decimal(afterDays / 3600) + Text("Gang_Hour");
    if ((parts & 4) != 0) text += Decimal(seconds % 3600 / 60) + Text("Gang_Minute");
    if ((parts & 8) != 0) text += Decimal(seconds % 60) + Text("Gang_Second");
    return text;
}

std::string KitLite::getOpenTime(std::string_view weekDays) {
    static const char* const kNames[7] = {"星期一", "星期二", "星期三", "星期四",
                                          "星期五", "星期六", "星期天"};
    return OpenDays(weekDays, kNames);
}

std::string KitLite::getOpenTimeInShort(std::string_view weekDays) {
    static const char* const kNames[7] = {"一", "二", "三", "四", "五", "六", "日"};
    std::string days = OpenDays(weekDays, kNames);
    return days.empty() ? days : "每周" + days;
}

KitLite::Sprite KitLite::GetPicByAtlas(const std::string& atlas, const std::string& name) {
    return SpriteLoader::LoadSprite("SpriteSheet/" + atlas, name);
}

KitLite::Sprite KitLite::GetCareerSmallIcon(std::int32_t career) {
    return GetPicByAtlas("team_ui", "OccID_" + Decimal(career));
}

KitLite::Sprite KitLite::GetHeadImgage(std::int32_t career, std::int32_t) {
    static const char* const kHeads[] = {"new_head_xueshan", "new_head_tangmen", "new_head_xueshan",
                                         "new_head_shaolin", "new_head_emei",    "new_head_wudu"};
    return GetPicByAtlas("main_ui", career >= 1 && career <= 6 ? kHeads[career - 1] : "");
}

KitLite::Sprite KitLite::GetRoleBodyImage(std::int32_t career, std::int32_t) {
    const std::string name = "role_bust_" + Decimal(career);
    return GetPicByAtlas(name, name);
}

KitLite::Sprite KitLite::GetTakePhotoIcons(const std::string& name) {
    return GetPicByAtlas("takephotoicons_ui", name);
}

KitLite::Sprite KitLite::GetFightJiFenImgage(std::int32_t rank) {
    static const char* const kBadges[] = {"qingtong", "baiyin", "huangjin", "bojin", "zuanshi", "wangzhe"};
    return GetPicByAtlas("battle_field_ui", kBadges[rank >= 1 && rank <= 6 ? rank - 1 : 0]);
}

KitLite::Sprite KitLite::GetCampRing(std::int32_t camp) {
    return GetPicByAtlas("main_ui", camp == 2 ? "main_headringred" : "main_headringblue");
}

void KitLite::SetCampIcon(host::Image& image, std::int32_t camp) {
    Sprite sprite;
    if (camp == 1) sprite = GetPicByAtlas("main_ui", "FactionSmallCentral");
    if (camp == 2) sprite = GetPicByAtlas("main_ui", "FactionSmallWestern");
    image.sprite = sprite.value_or(host::Sprite{});
    image.GetGameObject().SetActive(!image.sprite.IsNone());
}

void KitLite::SetTextAndResize(host::Text& text, const std::string& value) {
    text.text = value;
    if (auto* rect = text.GetGameObject().GetComponent<host::RectTransform>()) {
        rect->sizeDelta.y = text.PreferredHeight() - (rect->Size().y - rect->sizeDelta.y);
    }
}

void KitLite::SetShortText(host::Text& text, const std::string& value, float width) {
    text.text.clear();
    for (std::size_t at = 0; at < value.size();) {
        if (text.PreferredWidth() >= width) {
            text.text += "...";
            return;
        }
        // One whole UTF-8 character: the lead byte and its continuation bytes.
        std::size_t next = at + 1;
        while (next < value.size() && (static_cast<unsigned char>(value[next]) & 0xC0) == 0x80) ++next;
        text.text.append(value, at, next - at);
        at = next;
    }
}

std::string KitLite::GetQualityColorText(std::int32_t quality, std::string_view text) {
    static const char* const kColours[] = {"6e7b83", "009a10", "1f64f6", "712bca", "e09b01"};
    if (quality < 1 || quality > 5) return {};
    return std::string("<color=#") + kColours[quality - 1] + ">" + std::string(text) + "</color>";
}

std::string KitLite::GetBuffShortName(std::int32_t shortType, std::string_view shortName) {
    const char* colour = shortType >= 100 && shortType <= 199 ? "ff0000" : "00ff00";
    return std::string("<color=#") + colour + ">" + std::string(shortName) + "</color>";
}

std::string KitLite::GetBuffShortName(const BuffPo& buff) {
    return GetBuffShortName(buff.shortType, buff.shortName);
}

std::string KitLite::ParseColorString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            out += '<';
        } else if (c == ')') {
            out += '>';
        } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string KitLite::GetCareer(std::int32_t career) {
    if (career == 0) return Text("Filter_AllClan");
    if (career >= 1 && career <= 6) return LocalizationText::GetText("Clan" + Decimal(career));
    return {};
}

KitLite::Vector3 KitLite::ParseVector3(std::string_view text, char separator) {
    const auto pieces = StringUtil::Split(text, separator);
    if (pieces.size() < 3) {
        throw std::invalid_argument("ParseVector3: fewer than three pieces in \"" + std::string(text) + "\"");
    }
    return {StringUtil::ParseFloat(pieces[0]), StringUtil::ParseFloat(pieces[1]),
            StringUtil::ParseFloat(pieces[2])};
}

std::int64_t KitLite::GetMonsterMaxHp(std::string_view batAttrExp) {
    if (Trim(batAttrExp).empty()) return std::numeric_limits<std::int64_t>::max();
    for (const std::string& pair : StringUtil::Split(batAttrExp, ',')) {
        const auto fields = StringUtil::Split(pair, '|');
        if (fields.size() < 2)
            throw std::invalid_argument("GetMonsterMaxHp: malformed pair \"" + pair + "\"");
        if (StringUtil::ParseInt(fields[0]) == 6) return StringUtil::ParseLong(fields[1]);
    }
    return std::numeric_limits<std::int64_t>::max();
}

std::int64_t KitLite::GetMonsterMaxHp(const NewMonsterPo& monster) {
    return GetMonsterMaxHp(monster.batAttrExp);
}

void KitLite::SetAbnormalScreenFunc(std::int32_t width, std::int32_t height,
                                    const std::function<void(bool)>& callback) {
    if (height != 0 && width / height > 1 && callback) callback(true);
}

void KitLite::AddNext(ILinkNode& node, ILinkNode& value) {
    node.SetNext(&value);
    value.SetPrev(&node);
}

void KitLite::AddPrev(ILinkNode& node, ILinkNode& value) {
    value.SetNext(&node);
    node.SetPrev(&value);
}

void KitLite::Remove(ILinkNode& node) {
    ILinkNode* prev = node.GetPrev();
    ILinkNode* next = node.GetNext();
    if (prev) prev->SetNext(next);
    if (next) next->SetPrev(prev);
}

host::Picture KitLite::CaptureCamera(const host::Camera& first, const host::Camera& second, glm::vec4 rect) {
    const int width = static_cast<int>(rect.z);
    const int height = static_cast<int>(rect.w);
    // The second camera draws last: when it clears, its clear is what the target holds.
    const bool secondClears = second.clearFlags == host::Camera::ClearFlags::SolidColor ||
                              second.clearFlags == host::Camera::ClearFlags::Skybox;
    host::Picture picture = host::Capture::CameraTarget(secondClears ? second : first, width, height);
    // Inside the data folder, never the working folder.
    const std::filesystem::path path = host::Application::DataPath() / "Screenshot.png";
    std::string error;
    if (!host::Capture::WritePng(picture, path, error)) {
        host::Log::Error("Screenshot " + path.string() + ": " + error);
        return picture;
    }
    host::Log::Info("截屏了一张照片: " + path.string());
    return picture;
}
