#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"

namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// The column of growth buttons at the HUD's bottom right (role, skills, appearance, forging,
// guild, settings, soul stones, companions, recruitment, scripture, temperament) that shares its
// corner with the skill area. It sits on the HUD's "GrowthEntrysPrefab".
class MainUIRightBottomEntrysView : public host::Component {
public:
    using DelegateVoid = std::function<void()>;

    static constexpr const char* kType = "MainUIRightBottomEntrysView";
    static constexpr float kColumnRight = -33;
    static constexpr float kColumnLeft = -96;
    static constexpr float kTopY = 67;
    static constexpr float kStep = 66;
    static constexpr int kColumnSize = 6;
    static constexpr float kEnterFrom = 150;
    static constexpr float kLegSeconds = 0.2f;
    static constexpr float kStagger = 0.05f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr glm::vec2 kFlyTarget{-25, 140};
    static constexpr float kParkedX = 300;

    host::Handle<host::Button> btnRole;
    host::Handle<host::Button> btnWuxue;
    host::Handle<host::Button> btnModel;
    host::Handle<host::Button> btnGuild;
    host::Handle<host::Button> btnSetting;
    host::Handle<host::Button> btnForge;
    host::Handle<host::Button> btnSoul;
    host::Handle<host::Button> btnHero;
    host::Handle<host::Button> btnHeroRecruit;
    host::Handle<host::Button> btnHolyBook;
    host::Handle<host::Button> btnCharacter;
    DelegateVoid delegateAnimFinish;
    host::Handle<host::Image> imgRoleRedPoint;
    host::Handle<host::Image> imgGuildRedPoint;
    host::Handle<host::Image> imgForgeRedPoint;
    host::Handle<host::GameObject> tranSoulRedPoint;
    host::Handle<host::Image> imgTovanRedPoint;
    host::Handle<host::Image> imgRecruitRedPoint;
    host::Handle<host::Image> imgHolyBookRedPoint;
    host::Handle<host::Image> imgCharacterRedPoint;
    // A running animation with the icon it moves.
    struct Anim {
        host::Handle<host::GameObject> target;
        host::TweenHandle tween;
    };
    std::vector<std::pair<host::Handle<host::GameObject>, glm::vec3>> dicBtnAnim;
    std::vector<Anim> listSortAnim;
    std::function<void()> OnUpdateFunction;

    // Lets the HUD template build this view on its "GrowthEntrysPrefab".
    static void RegisterComponent();

    // Finds the children and hides the red points, once.
    void Create();

    void moveRight();
    void playAnim();
    void stopAllSortAnim();
    void showOneIcon(const host::GameObject& icon);
    void setAllIconState(bool shown);
    Anim playFly(host::GameObject& icon);
    void showModeRedPoint(bool shown);
    void OnSlotUpgradeRedTipVisibleChanged(bool visible);
    void OnGenreSkillRedTipVisibleChanged(bool visible);
    // The skill red point from the skill model's tips.
    void ShowSkillRedPoint();
    // The skill model's tips, checked afresh each time, so that they follow the slots, the
    // resources and the bag without a window open: a slot that can be raised now; a genre skill
    // that can be raised or broken through. False without a skill model.
    static bool SlotUpgradeTip();
    static bool GenreSkillTip();

    bool IsAnimating(const host::GameObject& object) const;
    host::GameObject* Group() const;
    // The slot of the k-th shown icon of the arrival.
    static glm::vec2 ArrivalSlot(int k);

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;

private:
    void SetSkillRedPoint(bool shown);
    host::GameObject* Child(const std::string& path) const;
    bool created_ = false;
};
