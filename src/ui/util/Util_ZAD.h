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

struct ScenePo;
namespace host {
class GameObject;
}

// Functions the feature screens share: coloured rich text and numerals, school icons and weapon
// names, table ratio texts, Chinese-character tests, the conversion between scene positions and
// points on the map images, and a spline routine.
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

    // Opens the ways-to-obtain window for the item: "SHOW_GET_WAY_VIEW" with {itemId, num}.
    static void SHOW_GET_WAY_VIEW(int32_t itemId, int32_t num);
    // Opens the quick-buy view (Util_ZADSeams) for that amount of the item when the item lists ways
    // to get it; else the tip "所需道具数量不足".
    static void SHOW_QUICK_BUY_VIEW(int32_t itemId, int32_t amount);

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
    // The named rendering layer on the object and all its descendants.
    static void SetGOLayer(host::GameObject& object, const std::string& layerName);

    // A Catmull-Rom path: the path with a control point added at each end (closing the loop when
    // the path ends where it starts), and the point at t in [0, 1] along it. Paths need two points,
    // Interp four control points.
    static std::vector<glm::vec3> PathControlPointGenerator(const std::vector<glm::vec3>& path);
    static glm::vec3 Interp(const std::vector<glm::vec3>& points, float t);
};
