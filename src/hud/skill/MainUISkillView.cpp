/*
 * Runs one skill button: it finds its child parts by name, shows the cool-down from a shared
 * GameCD's tick and end events, and sets the slot to empty, locked or usable. The end event
 * changes nothing by itself; it calls onCDOver, whose owner chooses between cdOver and lockCDOver.
 * Cool-down, slot state and control lock all switch the same touch, and the last call wins, so the
 * order of refreshes matters.
 */
#include "hud/skill/MainUISkillView.h"

#include <cmath>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/records/NewClanType.h"
#include "core/records/NewSkillPo.h"
#include "features/skills/SkillSeatPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/skill/SkillTouchController.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/RowWidget.h"
#include "ui/widget/CircleImage.h"
#include "util/cd/GameCD.h"

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kHudAssetName = "MainUIPrefab";

// A missing child or component gives an empty handle, which is why the users of these parts test
// Get() before touching them.
template <class T>
host::Handle<T> At(const host::GameObject& parent, std::string_view path) {
    host::GameObject* child = parent.FindChild(path);
    return host::Handle<T>(child ? child->GetComponent<T>() : nullptr);
}

// Switches the component's whole game object, not just the component; an empty handle is ignored.
template <class T>
void ShowOwner(const host::Handle<T>& part, bool shown) {
    if (T* component = part.Get()) component->GetGameObject().SetActive(shown);
}

// Effects play only while the HUD is the screen on top.
bool HudOnTop() {
    const BaseUIView* top = UIManager::getPeekView();
    return top && top->uiAssetName() == kHudAssetName;
}

}  // namespace

void MainUISkillView::Start() { FindParts(); }

void MainUISkillView::FindParts() {
    if (found_) return;
    // Set before the search, so a part missing on the first call stays empty for good. The
    // children must exist by then.
    found_ = true;
    host::GameObject& self = GetGameObject();
    skillCDImage = At<host::Image>(self, "CDImage");
    txtSkillCD = At<host::Text>(self, "TxtLeftTime");
    image = At<CircleImage>(self, "Image");
    img = image;
    skillTouch = At<SkillTouchController>(self, "Touch");
    tranLock = host::Handle<host::GameObject>(self.FindChild("Lock"));
    // The Button sits on this object itself, unlike the parts taken from children.
    button = host::Handle<host::Button>(self.GetComponent<host::Button>());
    txtOpenLv = At<host::Text>(self, "TxtOpenLv");
    bg_up = At<host::Image>(self, "UP");
    bg_down = At<host::Image>(self, "BG");
    tranLvBG = host::Handle<host::GameObject>(self.FindChild("LvBG"));
    tranSKillEffect = host::Handle<host::GameObject>(self.FindChild("SkillEffect"));
    tranSkillEndEffect = host::Handle<host::GameObject>(self.FindChild("SkillEndEffect"));
}

void MainUISkillView::OnDestroy() {
    // The cool-down is shared and can outlive the button, so its listeners on this object must go.
    if (thisCD) thisCD->removeListener(this);
}

void MainUISkillView::refreshSkill(std::shared_ptr<GameCD> cd) {
    FindParts();
    thisCD = std::move(cd);
    // A null or finished cool-down takes the other branch, which clears the mask and seconds but
    // leaves the touch as it is.
    if (thisCD && thisCD->isInCD()) {
        PlayCastEffect();
        thisCD->addTimeTickListener(this, &MainUISkillView::OnCDTick);
        thisCD->addTimeEndListener(this, &MainUISkillView::OnCDEnd);
        SetTouchEnabled(false);
    } else {
        HideCD();
    }
}

void MainUISkillView::OnCDTick(GameCD& cd) {
    if (host::Image* mask = skillCDImage.Get()) {
        mask->fillAmount = 1;
        // The mask stays full and is simply hidden at the end. Testing cd.cd > 0 first avoids a
        // division by zero.
        mask->GetGameObject().SetActive(cd.cd > 0 && cd.runTime / cd.cd < 1);
    }
    if (host::Text* seconds = txtSkillCD.Get()) {
        // Whole seconds rounded up: 3, 2, 1, and gone once the time is up.
        const int left = static_cast<int>(std::ceil(cd.cd - cd.runTime));
        seconds->GetGameObject().SetActive(left >= 1);
        if (left >= 1) seconds->text = std::to_string(left);
    }
}

// With no onCDOver set, mask and touch stay as they are until another call changes them.
void MainUISkillView::OnCDEnd(GameCD&) {
    if (onCDOver) onCDOver();
}

void MainUISkillView::HideCD() {
    ShowOwner(skillCDImage, false);
    ShowOwner(txtSkillCD, false);
}

void MainUISkillView::SetTouchEnabled(bool enabled) {
    if (SkillTouchController* touch = skillTouch.Get()) touch->SetEnabled(enabled);
}

void MainUISkillView::cdOver() {
    HideCD();
    SetTouchEnabled(true);
    PlayReadyEffect();
}

void MainUISkillView::lockCDOver() {
    HideCD();
    PlayReadyEffect();
}

// Ends in one of three states: no seat, locked, or usable with its icon loaded. A usable result
// turns the touch on even during a cool-down, so call refreshSkill afterwards to switch it off
// again.
void MainUISkillView::refreshSkillLock(int curLv, const SkillSeatPo* skillSeat, const NewSkillPo* skillPo,
                                       int clan, bool showOpenLv, bool systemOpen) {
    FindParts();
    host::Button* own = button.Get();
    auto setButton = [own](bool on) {
        if (own) own->interactable = on;
    };
    if (!skillSeat) {
        ShowOwner(image, false);
        setButton(false);
        SetTouchEnabled(true);
        ShowOwner(skillTouch, false);
        ShowOwner(txtOpenLv, false);
        return;
    }
    const bool reached = curLv >= skillSeat->needLv;
    // Three causes share the lock mark, but only a missing level shows text: with needLv 20 and
    // level 15 it reads "20级". A closed skill system also hides the level background, and a
    // reached seat without a skill shows the lock alone.
    if (!systemOpen || !reached || !skillPo) {
        SetShown(tranLock.Get(), true);
        SetShown(tranLvBG.Get(), systemOpen);
        ShowOwner(image, false);
        setButton(false);
        SetTouchEnabled(false);
        const bool levelText = systemOpen && !reached && showOpenLv;
        if (host::Text* text = txtOpenLv.Get()) {
            if (systemOpen && !reached) text->text = std::to_string(skillSeat->needLv) + "级";
            text->GetGameObject().SetActive(levelText);
        }
        return;
    }
    SetShown(tranLock.Get(), false);
    SetShown(tranLvBG.Get(), false);
    ShowOwner(image, true);
    setButton(true);
    SetTouchEnabled(true);
    ShowOwner(txtOpenLv, false);
    const std::string atlas = "SpriteSheet/" + NewClanType::getClanSkillIconPath(clan);
    // If a sprite cannot be loaded, the old picture stays; the same holds for both backgrounds
    // below.
    if (CircleImage* icon = image.Get()) {
        if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(atlas, skillPo->icon))
            icon->sprite = *sprite;
        icon->setSegments(kIconSegments);
    }
    if (host::Image* up = bg_up.Get()) {
        if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(atlas, "skill_bg_up"))
            up->sprite = *sprite;
    }
    if (host::Image* down = bg_down.Get()) {
        if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(atlas, "skill_bg_down"))
            down->sprite = *sprite;
    }
}

// Passing false also hides the lock mark and enables the touch, whatever refreshSkillLock had set,
// so clear the control lock only on a slot that is usable.
void MainUISkillView::showLockSkill(bool value) {
    FindParts();
    uiGray = value;
    if (CircleImage* icon = image.Get()) icon->color = value ? kGrey : kWhite;
    SetTouchEnabled(!value);
    SetShown(tranLock.Get(), value);
}

void MainUISkillView::PlayCastEffect() {
    if (HudOnTop()) ++castEffectPlays_;
}

void MainUISkillView::PlayReadyEffect() {
    if (HudOnTop()) ++readyEffectPlays_;
}
