/*
 * Shows the result of a skill breakthrough and plays its reveal as a chain of tweens.
 * BreachSucceed fills the texts and icons, activates the object and starts the chain, in which the
 * completion of one step starts the next. The last two steps go through ScaleGroups, which moves
 * the old and the new group together and joins them by two flags. isPlayAni stays set from
 * BreachSucceed to PlayTeXiaoEnd and keeps MaskOnClick from closing the view meanwhile. ClearData
 * restores the starting pose for the next run.
 */
#include "features/skills/window/genre/SkillBreachView.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/skills/SkillProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/GraphicTweens.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/RowWidget.h"

namespace {

void Run(const std::shared_ptr<host::Tween>& tween) { host::TweenManager::Instance().Start(tween); }

// Without a controller or a holder the effect is left out and the tween sequence goes on
// unchanged.
void PlayEffect(const char* name, host::Component* holder) {
    EffectController* player = EffectController::instance();
    if (!player || !holder) return;
    player->playEffect(EffectController::EffectPathFolderUI, name, &holder->GetGameObject(),
                       glm::vec3{0, 0, 0}, true, 1);
}

}  // namespace

void SkillBreachView::Awake() {
    DeclaredView::Awake();
    DeclareWidgets();
    host::Handle<SkillBreachView> self(this);
    PointerClickListener::Get(btn_mask->GetGameObject()).onClick = [self](host::GameObject*) {
        if (self) self->MaskOnClick();
    };
    ClearData();
}

void SkillBreachView::OnEnable() { SendNoviceTrigger(95); }

void SkillBreachView::OnDisable() { SendNoviceTrigger(96); }

// Puts back the pose the tweens start from: fills at 0, the groups at 0.6, img_zi four times its
// size and transparent. BreachSucceed does not reset it itself but relies on the calls in Awake
// and MaskOnClick.
void SkillBreachView::ClearData() {
    if (img_bg) img_bg->fillAmount = 0;
    if (img_sanzi) img_sanzi->fillAmount = 0;
    SetShown(img_guang, false);
    SetShown(gb_texiao, false);
    SetShown(gb_content, false);
    SetShown(gb_old_text, false);
    SetShown(gb_new_text, false);
    if (gb_old) gb_old->GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
    if (gb_new) gb_new->GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
    if (img_zi) {
        img_zi->GetTransform().SetLocalScale({4, 4, 4});
        img_zi->color = {1, 1, 1, 0};
    }
}

void SkillBreachView::BreachSucceed(const SchoolSkillPo* row) {
    if (!row) return;
    // The widgets are written below before the object is activated, so they are resolved here as
    // well as in Awake.
    DeclareWidgets();
    const host::Sprite icon = row->GetSkillIcon().value_or(host::Sprite{});
    img_old_icon->sprite = img_new_icon->sprite = icon;
    txt_old_name->text = txt_new_name->text = row->name;
    std::int32_t cap = row->maxLv;
    std::int32_t level = 0;
    const SkillProxy* skills = SkillProxy::Current();
    if (const GenreSkillsVO::SkillEntry* entry =
            skills ? skills->genreSkillsVO.GetSchoolSkillDataById(row->id) : nullptr) {
        // The entry is expected to hold the new breakthrough already, so the old cap is one less.
        // With maxLv 10, value2 2 and level 10 the cap is 12, and the texts read 10/11 and 10/12.
        // With no entry the level is 0 and the cap is maxLv.
        if (entry->value2 >= 1) cap += entry->value2;
        level = entry->value1;
    }
    txt_old_level->text = std::to_string(level) + "/" + std::to_string(cap - 1);
    txt_new_level->SetMarkup(
        host::Markup::Own(std::to_string(level) + "/<color=#3cdc38>" + std::to_string(cap) + "</color>"));
    isPlayAni = true;
    // Activation comes before the tweens start: should it be what runs Awake, the ClearData there
    // sets the pose before the tweens move it.
    GetGameObject().SetActive(true);
    host::UserLines::Say("skills: breakthrough of " + row->name + ", cap " + std::to_string(cap - 1) + " > " +
                         std::to_string(cap));

    host::Handle<SkillBreachView> self(this);
    // The fade and the shrink run side by side for 0.2 s, and only the shrink carries the chain
    // on. The callbacks hold a handle and test it again, so the chain ends quietly if the view is
    // destroyed midway.
    Run(host::Tweens::Color(*img_zi, {1, 1, 1, 1}, 0.2f));
    auto shrink = host::Tweens::Scale(img_zi->GetTransform(), {1, 1, 1}, 0.2f);
    shrink->OnComplete([self] {
        SkillBreachView* view = self.Get();
        if (!view) return;
        SetShown(view->img_guang, true);
        SetShown(view->gb_texiao, true);
        PlayEffect("UI_TP", view->gb_texiao);
        auto title = host::Tweens::Fill(*view->img_sanzi, 1, 0.5f);
        title->OnComplete([self] {
            SkillBreachView* shown = self.Get();
            if (!shown) return;
            auto back = host::Tweens::Fill(*shown->img_bg, 1, 0.3f);
            back->OnComplete([self] {
                SkillBreachView* last = self.Get();
                if (!last) return;
                SetShown(last->gb_content, true);
                last->ScaleGroups(1.2f, &SkillBreachView::PlayTeXiao);
            });
            Run(back);
        });
        Run(title);
    });
    Run(shrink);
}

// Both flags are set before either tween starts. Each completion clears its own flag and calls
// next, so next is called twice per round and must return while a flag is still set.
void SkillBreachView::ScaleGroups(float to, void (SkillBreachView::*next)()) {
    isPlayOldAni = true;
    isPlayNewAni = true;
    host::Handle<SkillBreachView> self(this);
    auto scale = [&](host::Image* group, bool SkillBreachView::*flag) {
        auto tween = host::Tweens::Scale(group->GetTransform(), {to, to, to}, 0.2f);
        // The callback copies self, flag and next because it runs after this function's locals are
        // gone.
        tween->OnComplete([self, flag, next] {
            SkillBreachView* view = self.Get();
            if (!view) return;
            view->*flag = false;
            (view->*next)();
        });
        Run(tween);
    };
    scale(gb_old, &SkillBreachView::isPlayOldAni);
    scale(gb_new, &SkillBreachView::isPlayNewAni);
}

// The first of the two calls finds the other group's flag set and returns; the second starts the
// way back from 1.2 to 1.0, which sets both flags again.
void SkillBreachView::PlayTeXiao() {
    if (isPlayOldAni || isPlayNewAni) return;
    ScaleGroups(1.0f, &SkillBreachView::PlayTeXiaoEnd);
}

void SkillBreachView::PlayTeXiaoEnd() {
    if (isPlayOldAni || isPlayNewAni) return;
    SetShown(gb_old_text, true);
    SetShown(gb_new_text, true);
    PlayEffect("UI_liuguang", gb_new_text_effect);
    // From here on a tap on the mask can close the view.
    isPlayAni = false;
    // What the player reads: the new cap's colour is no part of it.
    host::UserLines::Say("skills: the breakthrough view shows " + txt_old_level->ShownText() + " and " +
                         txt_new_level->ShownText());
}

void SkillBreachView::MaskOnClick() {
    if (isPlayAni) return;
    NotifyFacade(NotificationConstant::UI_SKILL_SHOW_NAVIGATION_UI);
    // The object is hidden before the reset, so the jump back to the starting pose is not seen.
    GetGameObject().SetActive(false);
    ClearData();
}
