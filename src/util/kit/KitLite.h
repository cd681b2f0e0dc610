#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/capture/Capture.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RenderTexture.h"
#include "util/kit/ILinkNode.h"

struct BuffPo;
struct ItemVO;
struct NewItemPo;
struct NewMonsterPo;
class ITriggerTask;
namespace host {
class Animator;
class Component;
}  // namespace host

// Small helpers of nearly every screen: level and duration texts, open days, quality colours,
// grey images, table-text parsing, task clicks, animators of models, linked nodes and list
// conversions. Main thread only.
class KitLite {
public:
    // No level is above the cap, so level texts never take their capped form.
    static constexpr std::int32_t LgLv = 2147483647;

    static bool IsLevelOver(std::int64_t level);
    // The current scene is the trial arena's experience copy: the scene id system parameter 177
    // holds; false without the parameter, its text or a world scene.
    static bool IsSSDExperienceCopy();
    static std::string GetLevelString(std::int32_t level, bool withPattern = false);
    static std::string GetLevelStringWithColor(std::int32_t level, std::string_view suffix = {});

    // Durations are whole seconds; every division truncates.
    static std::string GetTimeFormatFS(std::int32_t seconds, bool chinese = false);
    static std::string GetTimeFormatHFS(std::int32_t seconds, bool chinese = false);
    static std::string GetTimeFormatHF(std::int32_t seconds, bool chinese = false);
    // parts: 1 days, 2 hours, 4 minutes, 8 seconds.
    static std::string GetTimeFormatDHMS(std::int32_t seconds, std::int32_t parts);

    // «1|3|5» to «星期一丶星期三丶星期五».
    static std::string getOpenTime(std::string_view weekDays);
    // «1|3|5» to «每周一丶三丶五».
    static std::string getOpenTimeInShort(std::string_view weekDays);

    // Sprites; none when the atlas has no such sprite.
    using Sprite = std::optional<host::Sprite>;
    static Sprite GetPicByAtlas(const std::string& atlas, const std::string& name);
    static Sprite GetCareerSmallIcon(std::int32_t career);
    static Sprite GetHeadImgage(std::int32_t career, std::int32_t gender);
    static Sprite GetRoleBodyImage(std::int32_t career, std::int32_t gender);
    static Sprite GetTakePhotoIcons(const std::string& name);
    // Battlefield rank 1 to 6; any other rank shows the first badge.
    static Sprite GetFightJiFenImgage(std::int32_t rank);
    static Sprite GetCampRing(std::int32_t camp);
    // The image's object shows exactly when it has a sprite.
    static void SetCampIcon(host::Image& image, std::int32_t camp);

    // Sets the text, then the height to the text's preferred height (the width stays).
    static void SetTextAndResize(host::Text& text, const std::string& value);
    // Fills character by character; once the text is as wide as width, "..." ends it.
    static void SetShortText(host::Text& text, const std::string& value, float width);

    // Empty for a quality without a colour.
    static std::string GetQualityColorText(std::int32_t quality, std::string_view text);
    // Red for harmful buffs (short type 100 to 199), green for the others.
    static std::string GetBuffShortName(std::int32_t shortType, std::string_view shortName);
    static std::string GetBuffShortName(const BuffPo& buff);
    // Table texts write markup with round brackets and "\n" as two characters.
    static std::string ParseColorString(std::string_view text);
    // The localised clan name; empty for an unknown career.
    static std::string GetCareer(std::int32_t career);
    // The row's name; for equipment (type 2) the owned item's refine title first, "·" between.
    // Empty without a row.
    static std::string GetItemName(const NewItemPo* row, const ItemVO* owned);

    // The grey material "SpriteDefaultGray" of the built-in resources when on, the default
    // material when off. While the grey material is missing, on draws with the default too.
    static void SetImageGray(host::Image& image, bool on);
    static void SetGray(host::Image& image, bool on) { SetImageGray(image, on); }
    // Every image under the container, inactive ones included.
    static void SetImagesGray(host::GameObject& container, bool on);
    static void SetGrayAll(host::GameObject& container, bool on) { SetImagesGray(container, on); }

    // The first three pieces as floats. Throws std::invalid_argument on fewer pieces or a piece
    // that is not a number.
    struct Vector3 {
        float x = 0, y = 0, z = 0;
        bool operator==(const Vector3&) const = default;
    };
    static Vector3 ParseVector3(std::string_view text, char separator);
    // The value of attribute 6 in «6|50000,7|300»; the largest 64-bit value when it is missing.
    // Throws std::invalid_argument on a malformed pair before attribute 6.
    static std::int64_t GetMonsterMaxHp(std::string_view batAttrExp);
    static std::int64_t GetMonsterMaxHp(const NewMonsterPo& monster);

    // A task the player chose: the task model starts it.
    static void StartTriggerTaskItemImpl(ITriggerTask& task);
    // A task the player clicked: nothing during the wedding parade or for a task of type 21; else
    // the NPC dialog closes and, unless a team follow stops it, the task starts and the task
    // navigation is told.
    static void StartTriggerTaskItemImplByManuallyClick(ITriggerTask& task);
    // True, with a tip, when the task's next step needs path-finding while the player follows
    // their captain.
    static bool NeedBreakTaskByManuallyClick(std::int32_t taskId);
    // A main-line task whose row changes the player's model.
    static bool IsCamouflageMainLineTask(const ITriggerTask& task);

    // Loads the animator override of the resource id onto the first animator under the model
    // (shown, playing "idle"), then calls loaded. An override that does not load does nothing;
    // without a resource manager the model keeps its animator and loaded is called at once.
    static void UpdateModelAniCtrl(host::GameObject& model, std::int32_t resId, std::function<void()> loaded);
    // The same for a world character's animator; the character's kit side (IAniCtrlCharacter,
    // when it has one) then refreshes its weapon trail and, outside cutscenes, lies down when its
    // battle hp is 0.
    static void UpdatePlayerAniCtrl(host::Animator& animator, host::Component& character, std::int32_t resId);

    // Calls back once with true when the screen is at least twice as wide as it is high.
    static void SetAbnormalScreenFunc(std::int32_t width, std::int32_t height,
                                      const std::function<void(bool)>& callback);

    // Links value after node; former neighbours are not re-linked.
    static void AddNext(ILinkNode& node, ILinkNode& value);
    // Links value before node.
    static void AddPrev(ILinkNode& node, ILinkNode& value);
    // Joins the node's neighbours; the node keeps its own links.
    static void Remove(ILinkNode& node);

    template <class Collection>
    static auto ToList(const Collection& collection) {
        return std::vector<typename Collection::value_type>(collection.begin(), collection.end());
    }
    template <class T, class Predicate>
    static std::vector<T> Filter(const std::vector<T>& list, Predicate predicate) {
        std::vector<T> out;
        for (const T& item : list) {
            if (predicate(item)) out.push_back(item);
        }
        return out;
    }

    // A developer capture: both cameras render in turn into one target of the rectangle's size
    // (x, y, width, height), which is read back; the picture is written as "Screenshot.png" inside
    // the data folder, logged, and returned. Nothing in the client calls it.
    static host::Picture CaptureCamera(const host::Camera& first, const host::Camera& second, glm::vec4 rect);

    // Forgets the grey material (tests).
    static void ResetForTests();
};
