/*
 * Draws the HUD's skill area: it resolves the child widgets by path, swaps clan and companion
 * icons, greys the base attack and plays the slide-in. Parts are kept as handles that may be
 * empty, so each use is checked. The methods that can run before Start call FindParts themselves;
 * skillOf and the two cool-down methods do not, and find no button until it has run. Enabling the
 * object starts the animation and reports true to onStateChangeHandler, and disabling it reports
 * false.
 */
#include "hud/skill/MainUISkillAreaView.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/records/MainUIAddtionType.h"
#include "core/records/NewClanType.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/skill/MainUISkillView.h"
#include "hud/skill/SkillAreaSeams.h"
#include "hud/skill/SkillMiniTipsView.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/widget/CircleImage.h"
#include "util/cd/GameCD.h"

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};

// Gives an empty handle both when the path has no child and when the child lacks the component, so
// a template without some part still gets through FindParts.
template <class T>
host::Handle<T> At(const host::GameObject& parent, std::string_view path) {
    host::GameObject* child = parent.FindChild(path);
    return host::Handle<T>(child ? child->GetComponent<T>() : nullptr);
}

// Null for a clan outside 1 to 6, which showSkillMain takes as "leave the icon sprite alone".
const char* ClanIcon(int clan) {
    switch (clan) {
        case 1:
            return "skill_icon_xueshan";
        case 2:
            return "skill_icon_tangmen";
        case 3:
            return "skill_icon_qingcheng";
        case 4:
            return "skill_icon_shaolin";
        case 5:
            return "skill_icon_emei";
        case 6:
            return "skill_icon_wudu";
        default:
            return nullptr;
    }
}

}  // namespace

void MainUISkillAreaView::Start() { FindParts(); }

void MainUISkillAreaView::FindParts() {
    if (found_) return;
    // Set before the search and never cleared, so the lookup happens once whatever it finds. The
    // children must already exist at the first call: one added later keeps an empty handle.
    found_ = true;
    host::GameObject& self = GetGameObject();
    skill1 = At<MainUISkillView>(self, "Root/Skill/Skill1");
    skill2 = At<MainUISkillView>(self, "Root/Skill/Skill2");
    skill3 = At<MainUISkillView>(self, "Root/Skill/Skill3");
    skill4 = At<MainUISkillView>(self, "Root/Skill/Skill4");
    btnSkillMain = At<host::Button>(self, "Root/Skill/BtnSkillMain");
    btnJump = At<host::Button>(self, "Root/BtnJump");
    btnHPAdd = At<host::Button>(self, "Root/BtnHPAdd");
    imgHPBottle = At<host::Image>(self, "Root/BtnHPAdd/Image");
    txtHPBottleLeft = At<host::Text>(self, "Root/BtnHPAdd/Text");
    imgHPCD = At<host::Image>(self, "Root/BtnHPAdd/CD");
    longPress = At<LongPressEventTrigger>(self, "Root/Skill/BtnSkillMain");
    btnSystemOpen = At<host::Button>(self, "Root/BtnSystemOpen");
    skillPet = At<MainUISkillView>(self, "Root/Skill/SkillPet");
    BtnGangWars = At<host::Button>(self, "Root/GangWars");
    skillMiniView = At<SkillMiniTipsView>(self, "Root/Skill/SkillTips");
    useHpBottleTip = host::Handle<host::GameObject>(self.FindChild("Root/BtnHPAdd/HPBottleTip"));
    skillMainEffect = host::Handle<host::GameObject>(self.FindChild("Root/Skill/BtnSkillMain/SkillEffect"));
    if (host::Button* gangWars = BtnGangWars.Get()) gangWars->GetGameObject().SetActive(false);
    // The slot buttons resolve their own parts here as well, so they can be drawn on as soon as
    // this area is ready, without waiting for their own start.
    for (MainUISkillView* button : {skill1.Get(), skill2.Get(), skill3.Get(), skill4.Get(), skillPet.Get()}) {
        if (button) button->FindParts();
    }
}

MainUISkillView* MainUISkillAreaView::skillOf(int behaviour) const {
    switch (behaviour) {
        case 1:
            return skill1.Get();
        case 2:
            return skill2.Get();
        case 3:
            return skill3.Get();
        case 4:
            return skill4.Get();
        default:
            return nullptr;
    }
}

void MainUISkillAreaView::showSkillCD(int behavirour, int, std::shared_ptr<GameCD> cd) {
    if (MainUISkillView* button = skillOf(behavirour)) button->refreshSkill(std::move(cd));
}

void MainUISkillAreaView::showSkillMain(int clan) {
    FindParts();
    host::Button* main = btnSkillMain.Get();
    if (!main) return;
    host::GameObject& face = main->GetGameObject();
    if (host::GameObject* background = face.FindChild("MaskBG/Image")) {
        if (auto* image = background->GetComponent<host::Image>()) {
            const std::string atlas = "SpriteSheet/" + NewClanType::getClanSkillIconPath(clan);
            if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(atlas, "skill_main_bg"))
                image->sprite = *sprite;
        }
    }
    host::GameObject* iconObject = face.FindChild("Mask/Image");
    auto* icon = iconObject ? iconObject->GetComponent<host::Image>() : nullptr;
    if (!icon) return;
    if (const char* name = ClanIcon(clan)) {
        if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite("SpriteSheet/main_ui", name)) {
            icon->sprite = *sprite;
            if (host::GameObject* mask = face.FindChild("Mask")) {
                // The mask gets the same sprite as the icon it clips, so the two outlines match.
                if (auto* maskImage = mask->GetComponent<host::Image>()) maskImage->sprite = *sprite;
            }
        }
    }
    icon->SetEnabled(true);
}

// Locking switches the masks on, tints both pictures grey and stops input; unlocking reverses each
// of these. It sets every part from the given value, so repeating a call with the same value
// changes nothing.
void MainUISkillAreaView::lockMainSKill(bool value) {
    FindParts();
    uiGray = value;
    host::Button* main = btnSkillMain.Get();
    if (!main) return;
    host::GameObject& face = main->GetGameObject();
    for (const char* path : {"Mask", "MaskBG"}) {
        host::GameObject* mask = face.FindChild(path);
        if (!mask) continue;
        if (auto* clip = mask->GetComponent<host::Mask>()) clip->SetEnabled(value);
        if (auto* own = mask->GetComponent<host::Image>()) own->SetEnabled(value);
    }
    for (const char* path : {"MaskBG/Image", "Mask/Image"}) {
        host::GameObject* object = face.FindChild(path);
        if (auto* image = object ? object->GetComponent<host::Image>() : nullptr)
            image->color = value ? kGrey : kWhite;
    }
    main->interactable = !value;
    // The long press is a component of its own beside the button, so it is switched together with
    // the interactable flag.
    if (LongPressEventTrigger* trigger = longPress.Get()) trigger->SetEnabled(!value);
}

void MainUISkillAreaView::showSkillMainEffect(bool stopLast) {
    host::GameObject* effect = skillMainEffect.Get();
    // Switching the object off and on again restarts an effect that is still playing. With
    // stopLast false the object is left as it is.
    if (effect && stopLast) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    ++mainEffectPlays_;
}

void MainUISkillAreaView::showPetSKill(bool value, int skill) {
    FindParts();
    MainUISkillView* pet = skillPet.Get();
    if (!pet) return;
    if (value) {
        const std::optional<std::string> name = SkillAreaSeams::CompanionSkillIcon(skill);
        CircleImage* icon = pet->image.Get();
        // A missing name or sprite keeps the previous icon, and the button is still shown. Hiding
        // does not touch the icon at all.
        if (name && icon) {
            if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", *name))
                icon->sprite = *sprite;
        }
    }
    pet->GetGameObject().SetActive(value);
}

void MainUISkillAreaView::showPetCD(std::shared_ptr<GameCD> cd) {
    // A null record is dropped here, whereas showSkillCD hands it on to the button.
    if (MainUISkillView* pet = skillPet.Get(); pet && cd) pet->refreshSkill(std::move(cd));
}

void MainUISkillAreaView::OnEnable() { PlayShowAnimation(); }

void MainUISkillAreaView::OnDisable() { onStateChangeHandler.Invoke(false); }

void MainUISkillAreaView::PlayShowAnimation() {
    host::GameObject& self = GetGameObject();
    if (auto* group = self.GetComponent<host::CanvasGroup>()) {
        group->alpha = 0;
        // The tween can outlive the group, so both callbacks go through a handle. Once the group
        // is gone the getter answers 1, the value the fade is heading for.
        host::Handle<host::CanvasGroup> held(group);
        auto fade = host::Tweens::Fade([held] { return held ? held->alpha : 1.0f; },
                                       [held](float alpha) {
                                           if (held) held->alpha = alpha;
                                       },
                                       1, 0.2f, host::Handle<host::Object>(group));
        fade->SetDelay(0.2f);
        host::TweenManager::Instance().Start(fade);
    }
    if (host::GameObject* root = self.FindChild("Root")) {
        host::Transform& transform = root->GetTransform();
        const glm::vec3 start{100, 0, 0};
        // Root starts 100 units to the right, runs to -15 in 0.3 s and settles at 0 in another 0.1
        // s. The fade waits 0.2 s and lasts 0.2 s, so both end about 0.4 s after the object is
        // enabled.
        transform.SetLocalPosition(start);
        host::Handle<host::GameObject> held(root);
        auto in = host::Tweens::LocalMove(transform, {-15, start.y, start.z}, 0.3f);
        in->OnComplete([held] {
            if (!held) return;
            host::Transform& at = held->GetTransform();
            // The position is read when the first leg ends, so the second leg changes x only and
            // keeps the y and z of that moment.
            const glm::vec3 now = at.LocalPosition();
            host::TweenManager::Instance().Start(host::Tweens::LocalMove(at, {0, now.y, now.z}, 0.1f));
        });
        host::TweenManager::Instance().Start(in);
    }
    onStateChangeHandler.Invoke(true);
    // Written on showing only: OnDisable reports the change to its listeners but leaves this
    // shared state as it is.
    MainUIAddtionType::mainUIRightBottomToggleState = MainUIRightBottomToggleState::IN_SKILL;
}
