/*
 * Turns table values and game state into what screens show: duration, level and name texts, atlas
 * sprites, grey images and animator overrides. The class keeps no instance state; the one thing
 * held between calls is the grey material, which is filled on first success and dropped by
 * ResetForTests. Calls into the task model, the team, the current scene and the animator loader go
 * through KitLiteSeams, so those entries must be in place before the methods that use them run.
 * Localised words come from LocalizationText and sprites from SpriteLoader. The animator methods
 * finish in a callback and therefore hold handles, which they test again before touching an
 * object.
 */
#include "util/kit/KitLite.h"

#include <filesystem>

#include "host/log/Log.h"
#include "host/scene/Application.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/AffinagePo.h"
#include "core/records/BuffPo.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/NewTaskPo.h"
#include "core/records/SystemParamPo.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/bundle/Bundle.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "util/kit/IAniCtrlCharacter.h"
#include "util/kit/ITriggerTask.h"
#include "util/kit/KitLiteSeams.h"
#include "util/string/StringUtil.h"

namespace {

// The longest 64-bit value, with its minus sign, takes 20 characters, so 24 always suffice and the
// conversion's error code needs no check. to_chars writes no terminating zero, hence the string is
// built from the two ends.
std::string Decimal(std::int64_t value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

// At least two digits: a one-character decimal form gets a leading "0".
std::string TwoDigits(std::int64_t value) {
    // 7 gives "07" and 123 stays "123". The test counts characters, so a minus sign counts as one:
    // -5 stays "-5".
    std::string text = Decimal(value);
    return text.size() == 1 ? "0" + text : text;
}

std::string Text(const char* key) { return LocalizationText::GetText(key); }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: an empty one matches everywhere and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Both open-day texts share this walk: separators are swapped first, then each digit 1 to 7
// becomes the name at its index less one. With the long names "1|3" gives "星期一丶星期三". Other
// characters pass through unchanged, so an 8 stays an 8.
std::string OpenDays(std::string_view weekDays, const char* const (&names)[7]) {
    // Blank input returns empty here, which getOpenTimeInShort relies on to leave out its prefix.
    if (weekDays.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
    std::string text(weekDays);
    ReplaceAll(text, "|", "丶");
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        // The walk goes byte by byte. That does not harm the inserted separator or other Chinese
        // text, because the bytes of a multi-byte UTF-8 character never fall in the range of the
        // ASCII digits.
        if (c >= '1' && c <= '7') {
            out += names[c - '1'];
        } else {
            out += c;
        }
    }
    return out;
}

// The grey image material, read from the built-in resources once it is there; kept for the process.
std::optional<host::Material>& GrayMat() {
    // A single slot shared by LoadGrayMat, which fills it, and ResetForTests, which empties it.
    static std::optional<host::Material> s_grayMat;
    return s_grayMat;
}

// The pointer returned leads into the held slot, so it is valid until ResetForTests; callers copy
// the material instead of keeping the pointer. A failure is not remembered: with the text missing
// or unreadable the slot stays empty and the next call tries again.
const host::Material* LoadGrayMat() {
    std::optional<host::Material>& held = GrayMat();
    if (held) return &*held;
    const std::optional<std::string> text = host::Resources::Instance().LoadText("SpriteDefaultGray", ".mat");
    if (!text) return nullptr;
    std::string error;
    const std::optional<host::Asset> asset =
        host::Asset::FromBytes("SpriteDefaultGray", host::AssetKind::Material, *text, error);
    if (!asset) {
        DebugUtil::log("SpriteDefaultGray: " + error, DebugUtil::ERROR);
        return nullptr;
    }
    // The name, shader and main texture are what is carried over from the asset; other fields keep
    // the defaults of a new material.
    host::Material material;
    material.name = asset->name;
    material.shader = asset->Property("shader");
    material.SetMainTexture(asset->Property("mainTexture"));
    held = std::move(material);
    return &*held;
}

// The override's clips on the animator's own states; an animator without a controller gets one
// state per clip, each looping, the first its default.
void TakeOverride(host::Animator& animator, const host::ModelTemplate::Override& clips) {
    // With a controller present, its states are kept and the clips are laid over them. The new
    // controller is built from the current one, so a second override starts from the result of the
    // first.
    if (const host::AnimatorController* base = animator.RuntimeController()) {
        animator.SetRuntimeController(host::MakeOverrideController(*base, clips.name, clips.clips));
        return;
    }
    // A name passed to Play afterwards has to match one of the override's state names, since these
    // become the controller's states.
    auto controller = std::make_shared<host::AnimatorController>();
    controller->name = clips.name;
    for (const auto& [state, clip] : clips.clips)
        controller->states.push_back({state, clip.length, true, "", clip.events});
    animator.SetRuntimeController(std::move(controller));
}

std::string GameTimeText() {
    // Without a running engine the time reads as 0, so logging a click works there too. The time
    // is narrowed to float before printing, which gives the short form, such as 12.5.
    const host::Engine* engine = host::Engine::Current();
    const float now = engine ? static_cast<float>(engine->Time().time) : 0.0f;
    char digits[32];
    auto result = std::to_chars(digits, digits + sizeof digits, now);
    return std::string(digits, result.ptr);
}

// The result is a view into the caller's text and must not outlive it. Once a first non-blank
// character is found a last one exists too, so the length is at least 1.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The parameter is 64 bits wide: 2147483648 answers true, while a level held in 32 bits never can.
bool KitLite::IsLevelOver(std::int64_t level) { return level > LgLv; }

// The flag has no effect here, just as the suffix has none in GetLevelStringWithColor; both give
// the plain decimal number.
std::string KitLite::GetLevelString(std::int32_t level, bool) { return Decimal(level); }

std::string KitLite::GetLevelStringWithColor(std::int32_t level, std::string_view) { return Decimal(level); }

// Minutes are not wrapped at the hour: 3725 seconds gives "62:05". GetTimeFormatHFS splits the
// hours off and gives "01:02:05" for the same value.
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

// The two forms differ in more than their words. 3725 seconds gives "01:02" in the plain form,
// while the worded one shows 1 hour and 2 minutes unpadded and drops a part that is zero. Under 60
// seconds the worded form is empty.
std::string KitLite::GetTimeFormatHF(std::int32_t seconds, bool chinese) {
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = seconds % 3600 / 60;
    if (!chinese) return TwoDigits(hours) + ":" + TwoDigits(minutes);
    std::string text;
    if (seconds >= 3600) text += Decimal(hours) + Text("Gang_Hour");
    if (minutes >= 1) text += Decimal(minutes) + Text("Gang_Minute");
    return text;
}

// Days and hours appear when their bit is set and they are at least 1; minutes and seconds appear
// whenever their bit is set, even as 0. 90061 seconds with parts 15 gives 1 day, 1 hour, 1 minute
// and 1 second.
std::string KitLite::GetTimeFormatDHMS(std::int32_t seconds, std::int32_t parts) {
    std::string text;
    if ((parts & 1) != 0 && seconds >= 86400) text += Decimal(seconds / 86400) + Text("Gang_DAY");
    // Hours are counted from what is left after whole days, whether or not the day bit is set:
    // 90000 seconds with parts 2 shows 1 hour, not 25.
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
    // The prefix is added once before the whole list, and an empty list stays empty instead of
    // becoming a bare prefix.
    std::string days = OpenDays(weekDays, kNames);
    return days.empty() ? days : "每周" + days;
}

// The other sprite getters come through here, so the atlas folder prefix is written in this one
// place.
KitLite::Sprite KitLite::GetPicByAtlas(const std::string& atlas, const std::string& name) {
    return SpriteLoader::LoadSprite("SpriteSheet/" + atlas, name);
}

KitLite::Sprite KitLite::GetCareerSmallIcon(std::int32_t career) {
    return GetPicByAtlas("team_ui", "OccID_" + Decimal(career));
}

KitLite::Sprite KitLite::GetHeadImgage(std::int32_t career, std::int32_t) {
    static const char* const kHeads[] = {"new_head_xueshan", "new_head_tangmen", "new_head_xueshan",
                                         "new_head_shaolin", "new_head_emei",    "new_head_wudu"};
    // The range test guards the table index: career 1 reads entry 0 and career 6 the last one. Any
    // other career asks the atlas for an empty name.
    return GetPicByAtlas("main_ui", career >= 1 && career <= 6 ? kHeads[career - 1] : "");
}

KitLite::Sprite KitLite::GetRoleBodyImage(std::int32_t career, std::int32_t) {
    // Each career has an atlas of its own that bears the sprite's name: career 2 looks for
    // "role_bust_2" in "SpriteSheet/role_bust_2".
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
    // Camp 2 is the one case for red; every other value, 0 included, gets the blue ring.
    return GetPicByAtlas("main_ui", camp == 2 ? "main_headringred" : "main_headringblue");
}

void KitLite::SetCampIcon(host::Image& image, std::int32_t camp) {
    // A camp other than 1 or 2 leaves this empty, and so does a failed lookup; both end with an
    // image without a sprite and a hidden object.
    Sprite sprite;
    if (camp == 1) sprite = GetPicByAtlas("main_ui", "FactionSmallCentral");
    if (camp == 2) sprite = GetPicByAtlas("main_ui", "FactionSmallWestern");
    image.sprite = sprite.value_or(host::Sprite{});
    image.GetGameObject().SetActive(!image.sprite.IsNone());
}

void KitLite::SetTextAndResize(host::Text& text, const std::string& value) {
    // The text has to be set before the height is measured, since PreferredHeight is asked of the
    // component itself.
    text.text = value;
    if (auto* rect = text.GetGameObject().GetComponent<host::RectTransform>()) {
        // Size less SizeDelta is the part of the height that does not come from the delta, so it
        // is taken off the wanted height. With a size of 50, a delta of 20 and a preferred height
        // of 80, the delta becomes 80 - 30 = 50.
        rect->SetSizeDelta(
            {rect->SizeDelta().x, text.PreferredHeight() - (rect->Size().y - rect->SizeDelta().y)});
    }
}

void KitLite::SetShortText(host::Text& text, const std::string& value, float width) {
    text.text.clear();
    for (std::size_t at = 0; at < value.size();) {
        // Width is measured before each further character, so the text can pass the limit by its
        // last character and the dots. When the final character of the value is what reaches the
        // limit, the loop ends and no dots are added.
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

// A single pass that swaps round brackets for angle brackets. A backslash is taken together with a
// following n, and the extra step of the index keeps that n out of the result; any other
// backslash, also one at the end, is copied.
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

// Career 0 has its own key, and 1 to 6 build theirs, such as "Clan3" for 3. Other values return
// before any lookup.
std::string KitLite::GetCareer(std::int32_t career) {
    if (career == 0) return Text("Filter_AllClan");
    if (career >= 1 && career <= 6) return LocalizationText::GetText("Clan" + Decimal(career));
    return {};
}

std::string KitLite::GetItemName(const NewItemPo* row, const ItemVO* owned) {
    if (!row) return {};
    // The refine title needs equipment, an owned item and a refine level above 0; without one of
    // these the plain name is returned and the table is not searched.
    if (row->type != 2 || !owned || owned->refineLv <= 0) return row->name;
    for (const AffinagePo& refine : StaticDataManager::Instance().GetStaticData<AffinagePo>()) {
        // The first row with the item's level wins. A level without a row falls through to the
        // plain name below.
        if (refine.affinageLevel == owned->refineLv) return refine.name + "·" + row->name;
    }
    return row->name;
}

void KitLite::SetImageGray(host::Image& image, bool on) {
    const host::Material* gray = on ? LoadGrayMat() : nullptr;
    // The image receives a copy, so a later ResetForTests does not change images that are already
    // grey.
    image.material = gray ? *gray : host::Material{};
}

void KitLite::SetImagesGray(host::GameObject& container, bool on) {
    for (host::Image* image : container.GetComponentsInChildren<host::Image>(true)) SetImageGray(*image, on);
}

void KitLite::StartTriggerTaskItemImpl(ITriggerTask& task) {
    KitLiteSeams::Instance().startTriggerTaskItemImpl(task);
}

void KitLite::StartTriggerTaskItemImplByManuallyClick(ITriggerTask& task) {
    DebugUtil::log("##StartTriggerTaskItemImplByManuallyClick    " + GameTimeText() + "    " +
                   Decimal(task.GetID()));
    const KitLiteSeams& sources = KitLiteSeams::Instance();
    // The parade's check shows its own tip.
    if (sources.isMarryMajorCharacterDemenstrationCheck(true) || task.GetTaskType() == 21) return;
    // The dialog closes before the team check, so a click that the check then stops has closed it
    // all the same.
    NotifyFacade(NotificationConstant::CLOSE_NPCDIALOGPANEL);
    if (NeedBreakTaskByManuallyClick(task.GetID())) return;
    StartTriggerTaskItemImpl(task);
    // The interruption mark is cleared and the navigation told after the task has been started;
    // the early returns above skip both.
    sources.clearInterruptedByStory();
    NotifyFacade(NotificationConstant::OnClick_Task_Navigation, task.GetID());
}

// More than a query: when it answers true it has also shown the tip, so call it once per click.
// Having no team, being the captain or not following each answer false.
bool KitLite::NeedBreakTaskByManuallyClick(std::int32_t taskId) {
    const KitLiteSeams& sources = KitLiteSeams::Instance();
    if (!sources.needAutoFindRoad(taskId)) return false;
    const std::optional<KitLiteSeams::TeamPlace> team = sources.myTeamPlace();
    if (!team || team->isCaptain || !team->followsCaptain) return false;
    sources.showPopTip(Text("Task_ncygsmswfcz"));
    return true;
}

bool KitLite::IsCamouflageMainLineTask(const ITriggerTask& task) {
    if (task.GetTaskType() != 1) return false;
    // The row may be missing, so it is tested before its changeResource is read.
    const NewTaskPo* row = task.GetNewTaskPo();
    return row && !row->changeResource.empty();
}

void KitLite::UpdateModelAniCtrl(host::GameObject& model, std::int32_t resId, std::function<void()> loaded) {
    const auto& load = KitLiteSeams::Instance().loadAnimatorOverride;
    if (!load.Filled()) {
        if (loaded) loaded();
        return;
    }
    // The callback keeps a handle to the model and owns the loaded function, so neither has to
    // outlive this call on the caller's side.
    load(resId, [held = host::Handle<host::GameObject>(model),
                 loaded = std::move(loaded)](std::optional<host::ModelTemplate::Override> clips) {
        // On either condition the caller's loaded function is not called, so it must not be
        // counted on as an end signal. A model without an animator still gets the call.
        if (!clips || !held) return;
        if (host::Animator* animator = held->GetComponentInChildren<host::Animator>(true)) {
            TakeOverride(*animator, *clips);
            animator->GetGameObject().SetActive(true);
            animator->Play("idle");
        }
        if (loaded) loaded();
    });
}

void KitLite::UpdatePlayerAniCtrl(host::Animator& animator, host::Component& character, std::int32_t resId) {
    const auto& load = KitLiteSeams::Instance().loadAnimatorOverride;
    // Animator and character are held separately: without the animator nothing happens, while
    // without the character the override is still applied and the steps after it are skipped.
    load(resId, [resId, animatorHeld = host::Handle<host::Animator>(animator),
                 characterHeld = host::Handle<host::Component>(character)](
                    std::optional<host::ModelTemplate::Override> clips) {
        if (!clips) {
            DebugUtil::log("玩家职业的动画控制器加载失败 resid:" + Decimal(resId), DebugUtil::INFO);
            return;
        }
        host::Animator* target = animatorHeld.Get();
        if (!target) return;
        TakeOverride(*target, *clips);
        target->GetGameObject().SetActive(true);
        // IAniCtrlCharacter is not a base of Component, so the cast goes across the object's real
        // type. It gives null for an empty handle as well as for a component that does not
        // implement the interface.
        auto* kitSide = dynamic_cast<IAniCtrlCharacter*>(characterHeld.Get());
        if (!kitSide) return;
        kitSide->DoChangeTrailEffect();
        // The new controller replaces the states the character was in, so one with no hp left is
        // put into its die state again after the swap.
        if (!SharedFactsSeams::PlayingCG() && kitSide->GetBatHp() == 0) kitSide->SetDieState();
    });
}

KitLite::Vector3 KitLite::ParseVector3(std::string_view text, char separator) {
    // Pieces after the third are ignored: "1|2|3|4" split at the bar gives 1, 2, 3.
    const auto pieces = StringUtil::Split(text, separator);
    if (pieces.size() < 3) {
        throw std::invalid_argument("ParseVector3: fewer than three pieces in \"" + std::string(text) + "\"");
    }
    return {StringUtil::ParseFloat(pieces[0]), StringUtil::ParseFloat(pieces[1]),
            StringUtil::ParseFloat(pieces[2])};
}

std::int64_t KitLite::GetMonsterMaxHp(std::string_view batAttrExp) {
    // Blank text counts as a missing attribute and gives the largest value, not an error.
    if (Trim(batAttrExp).empty()) return std::numeric_limits<std::int64_t>::max();
    for (const std::string& pair : StringUtil::Split(batAttrExp, ',')) {
        const auto fields = StringUtil::Split(pair, '|');
        if (fields.size() < 2)
            throw std::invalid_argument("GetMonsterMaxHp: malformed pair \"" + pair + "\"");
        // The search stops at the first attribute 6, so later pairs are not looked at:
        // "7|300,6|50000" reads two pairs and returns 50000.
        if (StringUtil::ParseInt(fields[0]) == 6) return StringUtil::ParseLong(fields[1]);
    }
    return std::numeric_limits<std::int64_t>::max();
}

std::int64_t KitLite::GetMonsterMaxHp(const NewMonsterPo& monster) {
    return GetMonsterMaxHp(monster.batAttrExp);
}

void KitLite::SetAbnormalScreenFunc(std::int32_t width, std::int32_t height,
                                    const std::function<void(bool)>& callback) {
    // The division is on whole numbers: 2340 by 1080 gives 2 and calls back, 1920 by 1080 gives 1
    // and does not. A height of 0 is ruled out before the division.
    if (height != 0 && width / height > 1 && callback) callback(true);
}

void KitLite::AddNext(ILinkNode& node, ILinkNode& value) {
    // Both directions are written together, so walking forward and back agree between these two
    // nodes. AddPrev sets the same pair of links with the roles swapped.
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
    // At an end of the chain one neighbour is null; the other then receives null and becomes the
    // new end.
    if (prev) prev->SetNext(next);
    if (next) next->SetPrev(prev);
}

// The third and fourth parts of the rectangle give the picture's size, cut to whole numbers; its
// position is not used. A failed write is logged and the picture is returned all the same, so a
// result does not prove that the file exists.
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

// One reset for tests reaches the grey material too.
[[maybe_unused]] const bool kKitLiteResetFiled = TestReset::File(&KitLite::ResetForTests);

// The next request for grey reads the resources again. Pointers obtained from LoadGrayMat before
// this must no longer be used.
void KitLite::ResetForTests() { GrayMat().reset(); }

bool KitLite::IsSSDExperienceCopy() {
    constexpr std::int32_t kExperienceCopyParam = 177;
    const SystemParamPo* row =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(kExperienceCopyParam);
    const std::optional<std::int32_t> scene = KitLiteSeams::Instance().currentSceneId();
    if (!row || row->param.empty() || !scene) return false;
    return StringUtil::TryParseInt(row->param) == scene;
}
