#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "features/quests/games/SmallGameUnit.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/tween/Tween.h"

namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host
class ItemCellView;
class MedicationGameItem;

// The medicine game: the player drags five ingredients one by one into the pot; the pot fills, the
// handle pounds the mixture five times, the result panel shows its success mark, the task moves on
// and the game closes itself two seconds later. It cannot be lost; its close button ends it
// without moving the task on.
//
// Everything it animates belongs to it: when the game is hidden or destroyed its tweens stop, so a
// game closed while it pounds never finishes, and the ending's close skips a game that is gone.
class MedicationGame : public SmallGameUnit {
public:
    static constexpr const char* kTemplatePath = "UI/SmallGameView/MedicationGame";
    static constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/other";
    static constexpr const char* kFingerEffect = "zhiyao_shouzhi";
    static constexpr const char* kGreenEffect = "DaoyaoGreen";
    static constexpr const char* kYellowEffect = "DaoyaoYellow";
    // An ingredient this close to the pot (2D, in the panel's units) falls in.
    static constexpr float kDropDistance = 40;
    static constexpr float kFingerSeconds = 6.5f;
    static constexpr float kVanishSeconds = 0.3f;
    static constexpr float kPoundDelay = 0.3f;
    static constexpr int kPoundPasses = 5;
    static constexpr float kPoundStroke = 0.15f;
    static constexpr float kPoundDepth = -10;
    static constexpr float kShakeStep = 0.075f;
    static constexpr float kResultSeconds = 2;

    // The ingredients, Item1 to Item5.
    std::vector<host::Handle<MedicationGameItem>> listItem;
    host::Handle<host::GameObject> pool;
    host::Handle<host::Button> btnClose;
    host::Handle<host::Button> btnMask;
    host::Handle<host::GameObject> itemCellView;
    std::int32_t itemAnimFinishNum = 0;
    host::Handle<host::GameObject> poolTop;
    host::Handle<host::GameObject> poolBottom;
    host::Handle<host::GameObject> poolHandle;
    host::Handle<host::GameObject> poolMedicationHalf;
    host::Handle<host::GameObject> poolMedicationFull;
    host::Handle<host::Image> successTip;
    host::Handle<host::GameObject> fingerTip;
    host::Handle<host::GameObject> effectGreenParent;
    host::Handle<host::GameObject> effectYellowParent;
    host::Handle<host::GameObject> effectFinger;

    void CloseGame() override;
    // The result cell shows the item, count 1, unlocked; a click on it shows the item's tip. The
    // game's own flow leaves the cell as the template holds it.
    void showIcon(std::int32_t itemId);

    // One ingredient's vanishing has ended.
    void onItemAnimFinish();
    bool Pounding() const { return static_cast<bool>(pounding_); }
    bool Started() const { return started_; }

protected:
    void CompleteGame() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindParts();
    void Take(MedicationGameItem& item);
    void StartPounding();
    void ShakePool();
    void ShowResult();
    void PlayEffect(const char* name, host::GameObject* parent);
    host::TweenHandle Own(host::TweenHandle tween);
    void StopTweens();
    static host::Task Ending(host::Handle<MedicationGame> game);

    std::vector<host::TweenHandle> tweens_;
    host::TweenHandle pounding_;
    bool started_ = false;
    bool closed_ = false;
    // Game time when the result panel came up; below 0 before.
    double resultAt_ = -1;
};
