/*
 * Stateless helpers for the screens, apart from the ShowZADLog switch; live game data and model
 * loading are reached through the seam singletons. The map conversions come in layers: the ScenePo
 * overloads parse the record with ReadSceneMap and call the plain overloads, which share Frame so
 * that both directions use the same scale. Weapons and animator controllers arrive through
 * callbacks, so those functions keep handles and test them again on arrival. Table texts with too
 * few parts throw std::out_of_range instead of yielding defaults.
 */
#include "ui/util/Util_ZAD.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/ScenePo.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/Regex.h"
#include "util/string/StringUtil.h"

namespace {

constexpr float kSqrt2 = 1.4142135f;
constexpr float kCos45 = 0.70710677f;

// The values every conversion derives from the scene's extent and the map image's width.
struct MapFrame {
    // kx and kz are image units per scene unit along each axis; lift raises the turned map so that
    // its lowest corner sits at height 0.
    float kx, kz, lift;
};

// A scene rectangle turned by 45 degrees is (r * w + w) / sqrt 2 wide, and w is solved so that
// this equals mapWidth. For a 100 by 100 scene, mapWidth 200 and size 2: r = 1, w = 141.4, kx = kz
// = 1.414 and lift = 50. Both scene extents and size must be non-zero, as they are divisors.
MapFrame Frame(float mapWidth, float sceneX, float sceneZ, float size) {
    const float r = sceneX / sceneZ;
    const float w = mapWidth / (r + 1) * kSqrt2;
    return MapFrame{r * w / sceneX, w / sceneZ, r * w / kSqrt2 / size};
}

// The numbers of a "|"-separated table text; fewer than `count` is malformed.
std::vector<float> Numbers(const std::string& text, std::size_t count, const char* field) {
    const std::vector<std::string> parts = StringUtil::Split(text, '|');
    // Extra parts are tolerated and ignored: "3|4|5" with count 2 gives 3 and 4.
    if (parts.size() < count) {
        throw std::out_of_range(std::string(field) + " needs " + std::to_string(count) + " parts: \"" + text +
                                "\"");
    }
    std::vector<float> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(StringUtil::ParseFloat(parts[i]));
    return values;
}

// What the scene record gives the map conversions.
struct SceneMap {
    // The base point is the offset between the scene's own coordinates and those the conversion
    // works in; size is the factor by which the view flattens the map's height; movePos and
    // mapWidth place the map inside the image's margins.
    float sceneX, sceneZ, baseX, baseY, size;
    glm::vec2 movePos;
    float mapWidth;
};

SceneMap ReadSceneMap(const ScenePo& scene, float widthXMap) {
    const std::vector<float> extent = Numbers(scene.mapSize, 2, "mapSize");
    const std::vector<float> base = Numbers(scene.miniMapBasePoint, 2, "miniMapBasePoint");
    const std::vector<float> staff = Numbers(scene.miniMapStaff, 4, "miniMapStaff");
    // Dividing pi by 180 / angle gives the angle in radians, so size is 1 / sin(angle). At 30
    // degrees: 180 / 30 = 6, sin(pi / 6) = 0.5, size = 2.
    const float degreesPerRadianStep = 180.0f / static_cast<float>(scene.lookDownAngle);
    const float size = static_cast<float>(1.0 / std::sin(std::numbers::pi / degreesPerRadianStep));
    // The first and third staff numbers are taken off the width, and the first two shift the
    // result. An image 220 wide with staff "10|5|10|5" leaves a map 200 wide, moved by (10, 5).
    return SceneMap{extent[0],
                    extent[1],
                    base[0],
                    base[1],
                    size,
                    glm::vec2(staff[0], staff[1]),
                    widthXMap - staff[0] - staff[2]};
}

}  // namespace

void Util_ZAD::LogZad(std::string_view text) {
    if (!ShowZADLog) return;
    DebugUtil::log("<color=green>" + std::string(text) + "</color>", DebugUtil::ERROR);
}

// The colour is passed without its "#", which is added here.
std::string Util_ZAD::SetStringColor(std::string_view content, std::string_view colorStr) {
    return "<color=#" + std::string(colorStr) + ">" + std::string(content) + "</color>";
}

std::string Util_ZAD::GetColorStringByQuality(std::string_view text, int32_t quality) {
    static constexpr std::array<std::string_view, 6> kColours{"#6e7b83", "#009a10", "#1f64f6",
                                                              "#e09b01", "#712bca", "#ffe800ff"};
    // Quality counts from 1 while the array counts from 0, so 2 picks "#009a10"; anything outside
    // 1 to 6 falls back to white and never indexes the array.
    const std::string_view colour = quality >= 1 && quality <= 6 ? kColours[quality - 1] : "#ffffff";
    return "<color=" + std::string(colour) + ">" + std::string(text) + "</color>";
}

std::string Util_ZAD::NumToChinese(int32_t n) {
    if (n >= 0 && n <= 9) return LocalizationText::GetText("NUMTOCN_" + std::to_string(n));
    LogZad("没有找到这个数字对应的汉子:" + std::to_string(n));
    return std::to_string(n);
}

// Numerals exist for 0 to 9 only: 4 gives "IV", while 10 comes back as "10" with a log line.
std::string Util_ZAD::NumToRome(int32_t n) {
    static constexpr std::array<std::string_view, 10> kRoman{"〇", "I",  "II",  "III",  "IV",
                                                             "V",  "VI", "VII", "VIII", "IX"};
    if (n >= 0 && n <= 9) return std::string(kRoman[n]);
    LogZad("没有找到这个数字对应的罗马文字:" + std::to_string(n));
    return std::to_string(n);
}

// Replaces the two characters backslash and n, as typed in a table text, with a real line break.
// Working byte by byte is fine for UTF-8, whose multi-byte characters contain no ASCII bytes.
std::string Util_ZAD::LineFeed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test comes before the look at the next character, so a lone backslash at the
        // end is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string Util_ZAD::GetNameBySlot(int32_t slot) {
    static constexpr std::array<const char*, 9> kSlots{"SLOT_NONE", "SLOT_WEAPON",   "SLOT_CHEST",
                                                       "SLOT_LEG",  "SLOT_CAP",      "SLOT_GLOVES",
                                                       "SLOT_RING", "SLOT_EARRINGS", "SLOT_NECKLACE"};
    // Slots outside 1 to 8 share the text of SLOT_NONE.
    return LocalizationText::GetText(slot >= 1 && slot <= 8 ? kSlots[slot] : kSlots[0]);
}

void Util_ZAD::SHOW_GET_WAY_VIEW(int32_t itemId, int32_t num) {
    NotifyFacade(NotificationConstant::SHOW_GET_WAY_VIEW, std::array<int32_t, 2>{itemId, num});
}

std::string Util_ZAD::GetNameByCareer(int32_t career) {
    switch (career) {
        case 1:
            return "长剑";
        case 2:
            return "弩";
        case 3:
            return "匕首";
        case 4:
            return "长棍";
        case 5:
            return "短剑";
        case 6:
            return "竹笛";
        default:
            return "没有找到这个部位";
    }
}

std::string Util_ZAD::GetHeadIconByClan(int32_t clan) {
    switch (clan) {
        case 1:
            return "new_head_xueshan";
        case 2:
            return "new_head_tangmen";
        case 3:
            return "new_head_emei";
        case 4:
            return "new_head_shaolin";
        case 5:
            return "new_head_emei";
        case 6:
            return "new_head_wudu";
        default:
            return {};
    }
}

std::string Util_ZAD::GetHeadIconByClanAndSex() {
    // Without a known clan, 0 reaches the default case and gives an empty icon name. Sex plays no
    // part in the choice.
    return GetHeadIconByClan(SharedFactsSeams::PlayerClan().value_or(0));
}

int32_t Util_ZAD::GetItemNumByItemID(int32_t itemId) {
    return Util_ZADSeams::Instance().getParcelItemNumByID(itemId);
}

int32_t Util_ZAD::GetMoneyNumByType(int32_t ResourceTypeID) {
    return Util_ZADSeams::Instance().getPoint(ResourceTypeID);
}

bool Util_ZAD::canPutinBackpack() { return Util_ZADSeams::Instance().canPutinBackpack(); }

bool Util_ZAD::ifOpen(int32_t id) {
    const OpenSystemPo* system = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(id);
    // A missing record returns false silently; only a level that is too low shows the tip.
    if (!system) return false;
    if (Util_ZADSeams::Instance().roleLevel() >= system->openLv) return true;
    PopTips::ShowPopTips("没有达到打开等级!");
    return false;
}

int32_t Util_ZAD::GetFightNum(const std::vector<EquipmentAttributeVO>& attributes) {
    // Summed as the tables' 32-bit numbers are, wrapping past the largest.
    uint32_t sum = 0;
    // Added as unsigned because signed overflow is undefined in C++. Negative values still come
    // out right, 5 and -2 giving 3, and 2147483647 plus 1 becomes -2147483648.
    for (const EquipmentAttributeVO& attribute : attributes)
        sum += static_cast<uint32_t>(attribute.attrValue);
    return static_cast<int32_t>(sum);
}

// The missing amount is worked out here and captured, so the cell has to be bound again when the
// held count or the cost changes. Cost 5 with 2 held asks for 3; with 9 held the difference of -4
// is raised to 1.
void Util_ZAD::SetItemCellViewOnClick(host::GameObject& object, int32_t itemId, int32_t costNum) {
    // Taken in 64 bits so that the subtraction cannot overflow before the clamp.
    const int64_t stillMissing = static_cast<int64_t>(costNum) - GetItemNumByItemID(itemId);
    const int32_t missing =
        static_cast<int32_t>(std::clamp<int64_t>(stillMissing, 1, std::numeric_limits<int32_t>::max()));
    // The button's old listeners would otherwise still fire beside the new click handler.
    if (auto* button = object.GetComponent<host::Button>()) button->onClick.RemoveAllListeners();
    PointerClickListener::Get(object).onClick = [itemId, missing](host::GameObject*) {
        SHOW_GET_WAY_VIEW(itemId, missing);
    };
}

// Reads "1|20,2|5" as the pairs (1, 20) and (2, 5), keeping order and duplicates. Empty text gives
// nullopt instead of an empty list, and fields after the second are ignored.
std::optional<std::vector<Util_ZAD::KeyValue>> Util_ZAD::GetList_KeyValueToString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<KeyValue> pairs;
    for (const std::string& entry : StringUtil::Split(text, ',')) {
        const std::vector<std::string> fields = StringUtil::Split(entry, '|');
        if (fields.size() < 2) throw std::out_of_range("a key-value pair needs two parts: \"" + entry + "\"");
        pairs.emplace_back(StringUtil::ParseInt(fields[0]), StringUtil::ParseInt(fields[1]));
    }
    return pairs;
}

bool Util_ZAD::IsHasCHZN(std::string_view text) {
    // Static, so the pattern is built once, on the first call. The range runs from U+4E00 to
    // U+9FA5; Chinese punctuation lies outside it.
    static const Regex chinese("[一-龥]");
    return chinese.IsMatch(text);
}

bool Util_ZAD::IsAllCN(std::string_view text) {
    // \A and \z tie the match to the whole text, so even a trailing line break fails it. The star
    // lets an empty text pass.
    static const Regex allChinese(R"re(\A[一-龥]*\z)re");
    return allChinese.IsMatch(text);
}

int32_t Util_ZAD::GetSpellByOneChar(char32_t ch) {
    // The character's bytes in GB2312; one that GB2312 lacks becomes "?", as a text encoder would.
    unsigned char bytes[4] = {'?', 0, 0, 0};
    std::size_t length = 1;
    if (ch < 0x80) {
        bytes[0] = static_cast<unsigned char>(ch);
    } else if (iconv_t cd = iconv_open("GB2312", "UTF-32LE"); cd != reinterpret_cast<iconv_t>(-1)) {
        // Laid out by shifts, lowest byte first, to match UTF-32LE whatever the byte order of the
        // machine.
        unsigned char in[4] = {static_cast<unsigned char>(ch), static_cast<unsigned char>(ch >> 8),
                               static_cast<unsigned char>(ch >> 16), static_cast<unsigned char>(ch >> 24)};
        char* inPtr = reinterpret_cast<char*>(in);
        char* outPtr = reinterpret_cast<char*>(bytes);
        std::size_t inLeft = sizeof in, outLeft = sizeof bytes;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) {
            length = sizeof bytes - outLeft;
        } else {
            // Restores the placeholder in case the failed conversion had written something; length
            // is still 1, so the result is 63, the code of "?". A failed iconv_open ends the same
            // way.
            bytes[0] = '?';
        }
        iconv_close(cd);
    }
    if (length == 1) {
        const int32_t b = bytes[0];
        // Lower-case letters become upper case: "a" is 97 and returns 65.
        return b >= 0x5F && b <= 0x7A ? b - 32 : b;
    }
    // Entry k is the first GB2312 code of the k-th letter's block, and the last entry closes the
    // final block. Equal neighbours make empty blocks for i, u and v, which begin no pinyin
    // syllable. The table must stay in ascending order.
    static constexpr std::array<int32_t, 27> kBounds{
        45217, 45253, 45761, 46318, 46826, 47010, 47297, 47614, 48119, 48119, 49062, 49324, 49896, 50371,
        50614, 50622, 50906, 51387, 51446, 52218, 52698, 52698, 52698, 52980, 53689, 54481, 55290};
    // For 中 the bytes are 0xD6 0xD0, so the code is 214 * 256 + 208 = 54992. That lies between
    // entries 25 and 26 and returns 225, the place of z. Codes outside the table return 0.
    const int32_t code = bytes[0] * 256 + bytes[1];
    for (int32_t k = 0; k < 26; ++k) {
        if (kBounds[k] <= code && code < kBounds[k + 1]) return 200 + k;
    }
    return 0;
}

// Scales the scene point, turns it by 45 degrees, flattens the height by Size, then adds the lift
// and margin. In a 100 by 100 scene with map width 200, Size 2 and no margin, (0, 0) lands on (0,
// 50), (100, 0) on (100, 0) and (0, 100) on (100, 100).
glm::vec2 Util_ZAD::GetChangePos01(glm::vec2 pos, float Width_x_Map, float /*Width_y_Map*/,
                                   float Width_x_scene, float Width_z_scene, float Size, glm::vec2 movePos) {
    const MapFrame f = Frame(Width_x_Map, Width_x_scene, Width_z_scene, Size);
    const glm::vec2 q(f.kx * pos.x, f.kz * pos.y);
    const glm::vec2 u((q.x + q.y) * kCos45, (q.y - q.x) * kCos45 / Size);
    return u + glm::vec2(0, f.lift) + movePos;
}

glm::vec2 Util_ZAD::GetChangePos(glm::vec2 pos, float Width_x_Map, float /*Width_y_Map*/, float Width_x_scene,
                                 float Width_z_scene, float Size, glm::vec2 movePos) {
    const MapFrame f = Frame(Width_x_Map, Width_x_scene, Width_z_scene, Size);
    // Undoes GetChangePos01 in reverse order: margin and lift first, then the flattening, the turn
    // and the scale. With the numbers used there, (100, 100) becomes (100, 50), then (100, 100),
    // then (0, 141.4) and finally (0, 100). A change to either function needs its mirror in the
    // other.
    glm::vec2 v = pos - movePos - glm::vec2(0, f.lift);
    v.y *= Size;
    const glm::vec2 u((v.x - v.y) * kCos45, (v.x + v.y) * kCos45);
    return glm::vec2(u.x / f.kx, u.y / f.kz);
}

glm::vec2 Util_ZAD::GetChangePos(glm::vec2 pos, float Width_x_Map, float Width_y_Map, const ScenePo& scene) {
    const SceneMap m = ReadSceneMap(scene, Width_x_Map);
    // The base point is added after the conversion here and subtracted before it in
    // GetChangePos01; with y = 0 the two ScenePo overloads reverse each other.
    return GetChangePos(pos, m.mapWidth, Width_y_Map, m.sceneX, m.sceneZ, m.size, m.movePos) +
           glm::vec2(m.baseX, m.baseY);
}

glm::vec2 Util_ZAD::GetChangePos01(glm::vec2 pos, float Width_x_Map, float Width_y_Map, const ScenePo& scene,
                                   float y) {
    const SceneMap m = ReadSceneMap(scene, Width_x_Map);
    // Taking h from x and adding it to z cancels out across the turned map, so a height y moves
    // the point straight up the image. For y = 10, h is about 12.25.
    const double h = static_cast<double>(y) * std::sqrt(3.0) / std::sqrt(2.0);
    const glm::vec2 p(static_cast<float>(pos.x - m.baseX - h), static_cast<float>(pos.y - m.baseY + h));
    return GetChangePos01(p, m.mapWidth, Width_y_Map, m.sceneX, m.sceneZ, m.size, m.movePos);
}

namespace {

// The local values are set after parenting, so they are measured from the bone. glm::quat takes w
// first, which makes (1, 0, 0, 0) no rotation.
void HangOn(host::GameObject& weapon, host::GameObject& bone) {
    weapon.SetParent(&bone, false);
    weapon.GetTransform().SetLocalPosition(glm::vec3(0));
    weapon.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    weapon.GetTransform().SetLocalScale(glm::vec3(1));
}

}  // namespace

void Util_ZAD::bindWeapon(host::GameObject& model, int32_t resourceId, std::function<void()> callBack) {
    PreviewSeams& sources = PreviewSeams::Instance();
    if (!sources.createWeapon.Filled()) return;
    const auto record = sources.getResourcePo(resourceId);
    if (!record) return;
    const std::vector<std::string> ids = StringUtil::Split(record->profab, '|');
    // With fewer than two ids the weapon is made from resourceId itself, and the text of profab is
    // not used as an id.
    if (ids.size() < 2) {
        host::Handle<host::GameObject> bone(SceneObjectUtil::findChildByName(&model, record->bonePath));
        if (!bone) {
            host::Log::Error("没有找到绑点；请策划检查是否有这个节点：" + record->bonePath);
            return;
        }
        sources.createWeapon(resourceId, 0, [bone, callBack](host::GameObject& weapon, int) {
            // The bone may have been destroyed while the weapon was being made; the weapon is then
            // removed, and callBack is not run.
            if (!bone) {
                host::Engine::Destroy(weapon);
                return;
            }
            HangOn(weapon, *bone);
            if (callBack) callBack();
        });
        return;
    }
    // A pair: each weapon on its own record's bone; the call back once both have come.
    const std::size_t count = std::min<std::size_t>(ids.size(), 2);
    // Shared by both callbacks, which may run after this function has returned, so a local counter
    // would not do.
    auto arrived = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t id = StringUtil::ParseInt(ids[i]);
        const auto part = sources.getResourcePo(id);
        host::Handle<host::GameObject> bone(part ? SceneObjectUtil::findChildByName(&model, part->bonePath)
                                                 : nullptr);
        sources.createWeapon(id, static_cast<int>(i),
                             [bone, callBack, arrived, count](host::GameObject& weapon, int) {
                                 // A weapon whose bone is missing stays where it was made.
                                 if (bone) HangOn(weapon, *bone);
                                 // Counted even when the bone is missing; otherwise a pair with
                                 // one absent bone would never report back.
                                 if (++*arrived == count && callBack) callBack();
                             });
    }
}

void Util_ZAD::bindAnimationController(host::GameObject& model, const std::string& path,
                                       std::function<void()> callBack) {
    auto* animator = model.GetComponent<host::Animator>();
    if (!animator) {
        LogZad("物体没有状态机！");
        return;
    }
    animator->cullingMode = host::Animator::CullingMode::AlwaysAnimate;
    PreviewSeams& sources = PreviewSeams::Instance();
    // A handle instead of the raw pointer, because the model may be gone when the load completes.
    // callBack runs even then, and also when no controller was loaded; only a model without an
    // animator gets no call.
    host::Handle<host::Animator> target(animator);
    sources.loadAnimatorAsync(path,
                              [target, callBack](std::shared_ptr<const host::AnimatorController> controller) {
                                  if (controller && target)
                                      target->SetRuntimeController(std::move(controller));
                                  if (callBack) callBack();
                              });
}

// Interp draws the curve between the middle two of four points, so without the added ends it would
// skip the first and last stretch of the path. An open path is extended in a straight line: x
// values 0 and 10 become -10, 0, 10, 20.
std::vector<glm::vec3> Util_ZAD::PathControlPointGenerator(const std::vector<glm::vec3>& path) {
    const std::size_t n = path.size();
    if (n < 2) throw std::invalid_argument("a spline path needs at least two points");
    std::vector<glm::vec3> points;
    points.reserve(n + 2);
    points.push_back(path[0] + (path[0] - path[1]));
    points.insert(points.end(), path.begin(), path.end());
    points.push_back(path[n - 1] + (path[n - 1] - path[n - 2]));
    // On a closed path the outer points are the neighbours across the joint, so the curve leaves
    // the start in the direction in which it arrives. The comparison is exact; ends that nearly
    // meet count as open.
    if (path.front() == path.back()) {
        points.front() = path[n - 2];
        points.back() = path[1];
    }
    return points;
}

glm::vec3 Util_ZAD::Interp(const std::vector<glm::vec3>& points, float t) {
    if (points.size() < 4) throw std::invalid_argument("a spline needs four control points");
    const int sections = static_cast<int>(points.size()) - 3;
    const float place = std::floor(t * sections);
    // At t = 1 the floor equals sections, so it is capped to the last section with u = 1, which
    // lands on that section's third point. The 1e6 limit keeps the cast to int in range, and a
    // negative or NaN place takes section 0. Five points make 2 sections, so t = 0.75 gives
    // section 1 and u = 0.5.
    const int section = place >= 0 ? std::min(static_cast<int>(std::min(place, 1e6f)), sections - 1) : 0;
    const float u = t * sections - section;
    const glm::vec3& a = points[section];
    const glm::vec3& b = points[section + 1];
    const glm::vec3& c = points[section + 2];
    const glm::vec3& d = points[section + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-a + c) * u + 2.0f * b);
}

host::GameObject* Util_ZAD::bindWeaponEffect(host::GameObject& parent, int32_t clan) {
    const char* name = nullptr;
    switch (clan) {
        case 1:
            name = "XS_001@loadingidle01_trail";
            break;
        case 4:
            name = "SL_001@loadingidle01_trail";
            break;
        case 5:
            name = "EM_001@loadingidle01_trail";
            break;
        default:
            return nullptr;
    }
    const std::shared_ptr<const host::Template> effect = host::Resources::Instance().LoadTemplate(name);
    if (!effect) return nullptr;
    // Position and rotation are reset below, while the scale is left alone, unlike in HangOn.
    host::GameObject& trail = effect->Instantiate(&parent);
    trail.GetTransform().SetLocalPosition(glm::vec3(0));
    trail.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    return &trail;
}

void Util_ZAD::UpdateAvatar(host::GameObject& model, int32_t bodyId, int32_t weaponId, int32_t wingId,
                            int32_t horseId) {
    Util_ZADSeams::Instance().updateAvatar(model, bodyId, weaponId, wingId, horseId, false, 1, 1, 1, 1);
}

void Util_ZAD::SetGOLayer(host::GameObject& object, const std::string& layerName) {
    ScriptExtension::SetLayerIncludeChildren(object, layerName);
}

void Util_ZAD::SHOW_QUICK_BUY_VIEW(int32_t itemId, int32_t amount) {
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    if (!item) {
        PopTips::ShowPopTips("不能快捷购买！请策划检查物品ID：" + std::to_string(itemId) + "的getways属性");
        return;
    }
    // Way 99 is the assistant, no way to buy.
    std::vector<std::string> ways;
    // An empty getWay leaves the list empty, which counts as not buyable.
    if (!item->getWay.empty()) ways = StringUtil::Split(item->getWay, '|');
    const bool buyable =
        std::any_of(ways.begin(), ways.end(), [](const std::string& way) { return way != "99"; });
    const auto& filter = Util_ZADSeams::Instance().getWaysIdByStr;
    // "99|3" is buyable and goes to the filter whole, the 99 included; "99" alone is not. An
    // unfilled filter leads to the same tip as an item with no way to buy it.
    if (buyable && filter.Filled()) {
        filter(itemId, amount, item->getWay);
        return;
    }
    PopTips::ShowPopTips("所需道具数量不足");
}
