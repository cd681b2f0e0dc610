#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct EquipmentAttributeVO;
struct ScenePo;
namespace host {
class GameObject;
}

// Functions the feature screens share: coloured rich text and numerals, school icons and weapon
// names, item, currency and unlock look-ups, the shortcuts to the ways of obtaining an item, table
// ratio texts, Chinese-character tests, the conversion between scene positions and points on the
// map images, weapons and avatars on preview models, and a spline routine.
class Util_ZAD {
public:
    struct QualityType {
        static constexpr int32_t QUALITY_WHITE = 1;
        static constexpr int32_t QUALITY_GREEN = 2;
        static constexpr int32_t QUALITY_BLUE = 3;
        static constexpr int32_t QUALITY_ORANGE = 4;
        static constexpr int32_t QUALITY_PURPLE = 5;
        static constexpr int32_t QUALITY_RED = 6;
    };

    // The developer switch of LogZad.
    static inline bool ShowZADLog = false;

    using KeyValue = std::pair<int32_t, int32_t>;

    static void LogZad(std::string_view text);

    // Text and names.
    static std::string SetStringColor(std::string_view content, std::string_view colorStr);
    static std::string GetColorStringByQuality(std::string_view text, int32_t quality);
    // "NUMTOCN_0" to "NUMTOCN_9" localised; other numbers in decimal.
    static std::string NumToChinese(int32_t n);
    static std::string NumToRome(int32_t n);
    static std::string LineFeed(std::string_view text);
    static std::string GetNameBySlot(int32_t slot);
    static std::string GetNameByCareer(int32_t career);
    static std::string GetHeadIconByClan(int32_t clan);
    // The head icon of the local role's school.
    static std::string GetHeadIconByClanAndSex();

    // What the models hold (Util_ZADSeams): 0 or true while their feature is missing.
    static int32_t GetItemNumByItemID(int32_t itemId);
    static int32_t GetMoneyNumByType(int32_t ResourceTypeID);
    // False when the bag is full, which the bag tells the player itself.
    static bool canPutinBackpack();
    // Whether the local role has the level the unlock table asks for the system; below it the tip
    // "没有达到打开等级!". A system the table lacks is never open.
    static bool ifOpen(int32_t id);
    // The sum of the attribute values.
    static int32_t GetFightNum(const std::vector<EquipmentAttributeVO>& attributes);

    // Opens the ways-to-obtain window for the item: "SHOW_GET_WAY_VIEW" with {itemId, num}.
    static void SHOW_GET_WAY_VIEW(int32_t itemId, int32_t num);
    // Hands the item's ways to obtain it to the quick-buy filter (Util_ZADSeams) when one of them is
    // not way 99; when it lists no other way the player is told the items are short, and an item
    // the table lacks asks for its ways to be checked.
    static void SHOW_QUICK_BUY_VIEW(int32_t itemId, int32_t amount);
    // Makes a click on the item cell open the ways-to-obtain window for the amount still missing
    // now (at least 1), in place of whatever its button did before.
    static void SetItemCellViewOnClick(host::GameObject& object, int32_t itemId, int32_t costNum);

    // Parsing and tests.
    static std::optional<std::vector<KeyValue>> GetList_KeyValueToString(std::string_view text);
    static bool IsHasCHZN(std::string_view text);
    static bool IsAllCN(std::string_view text);
    // The pinyin initial class of a character from its GB2312 code: 200 + the letter's place.
    static int32_t GetSpellByOneChar(char32_t ch);

    // Map positions: pos is a point on the map image (GetChangePos) or a scene position (x, z)
    // (GetChangePos01). Width_y_Map is not used.
    static glm::vec2 GetChangePos(glm::vec2 pos, float Width_x_Map, float Width_y_Map, float Width_x_scene,
                                  float Width_z_scene, float Size, glm::vec2 movePos);
    static glm::vec2 GetChangePos(glm::vec2 pos, float Width_x_Map, float Width_y_Map, const ScenePo& scene);
    static glm::vec2 GetChangePos01(glm::vec2 pos, float Width_x_Map, float Width_y_Map, float Width_x_scene,
                                    float Width_z_scene, float Size, glm::vec2 movePos);
    static glm::vec2 GetChangePos01(glm::vec2 pos, float Width_x_Map, float Width_y_Map, const ScenePo& scene,
                                    float y);

    // Models. bindWeapon hangs the weapon (or the pair of weapons) of a resource record on the
    // bones its records name, then calls back; a missing bone ends it without a call back.
    static void bindWeapon(host::GameObject& model, int32_t resourceId, std::function<void()> callBack);
    // Loads the named controller onto the model's animator (animating also off screen), then calls
    // back; a model without an animator is left alone.
    static void bindAnimationController(host::GameObject& model, const std::string& path,
                                        std::function<void()> callBack);
    // The trail of a school's weapon (schools 1, 4 and 5) from the packaged effects, under the
    // parent at its origin; nullptr for another school or an effect that does not load.
    static host::GameObject* bindWeaponEffect(host::GameObject& parent, int32_t clan);
    // Dresses the player character on the model in the role brief's body, weapon, wings and mount
    // (any record with BodyID, WeaponID, WingID and HorseID), uncamouflaged, with the first face.
    template <class RoleBrief>
    static void UpdateAvatar(host::GameObject& model, const RoleBrief& roleBrief) {
        UpdateAvatar(model, roleBrief.BodyID, roleBrief.WeaponID, roleBrief.WingID, roleBrief.HorseID);
    }
    static void UpdateAvatar(host::GameObject& model, int32_t bodyId, int32_t weaponId, int32_t wingId,
                             int32_t horseId);
    // The named rendering layer on the object and all its descendants.
    static void SetGOLayer(host::GameObject& object, const std::string& layerName);

    // A Catmull-Rom path: the path with a control point added at each end (closing the loop when
    // the path ends where it starts), and the point at t in [0, 1] along it. Paths need two points,
    // Interp four control points.
    static std::vector<glm::vec3> PathControlPointGenerator(const std::vector<glm::vec3>& path);
    static glm::vec3 Interp(const std::vector<glm::vec3>& points, float t);
};
