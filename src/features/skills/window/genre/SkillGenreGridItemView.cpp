/*
 * Draws one entry of the genre list and reports taps on it through selectedAction. The owner sets
 * schoolPo and selectedAction, then calls UpdateView for the name and setSelected for the state
 * image. While enabled, the entry listens for genre switches and red tip changes, and OnDisable
 * takes those listeners off again by their tokens.
 */
#include "features/skills/window/genre/SkillGenreGridItemView.h"

#include <algorithm>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "camera/EffectController.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillWindowHooks.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"

void SkillGenreGridItemView::Awake() {
    DeclaredView::Awake();
    DeclareWidgets();
    host::Handle<SkillGenreGridItemView> self(this);
    PointerClickListener::Get(genre->GetGameObject()).onClick = [self](host::GameObject*) {
        // A tap counts only once the owner has supplied both the genre and the action.
        if (self && self->schoolPo && self->selectedAction) self->selectedAction(*self->schoolPo);
    };
}

void SkillGenreGridItemView::OnEnable() {
    host::Handle<SkillGenreGridItemView> self(this);
    switchToken_ = SkillWindowHooks::onGenreSwitchCallback.Add([self](int id) {
        if (self) self->OnGenreSwitch(id);
    });
    hideToken_ = SkillWindowHooks::onSkillViewHide.Add([] {});
    if (SkillProxy* skills = SkillProxy::Current())
        redTipToken_ = skills->onGenreSkillRedTipVisibleChanged.Add([self](bool) {
            if (self) self->UpdateRedTip();
        });
}

void SkillGenreGridItemView::OnDisable() {
    SkillWindowHooks::onGenreSwitchCallback.Remove(switchToken_);
    SkillWindowHooks::onSkillViewHide.Remove(hideToken_);
    if (SkillProxy* skills = SkillProxy::Current())
        skills->onGenreSkillRedTipVisibleChanged.Remove(redTipToken_);
}

// The red tip is also recomputed on every update, so a change to redTipGenreList shows even when
// no callback announces it.
void SkillGenreGridItemView::Update() {
    if (schoolPo && redTip) UpdateRedTip();
}

void SkillGenreGridItemView::UpdateView() {
    DeclareWidgets();
    if (schoolPo) genreName->text = schoolPo->name;
    UpdateRedTip();
}

void SkillGenreGridItemView::UpdateRedTip() {
    const SkillProxy* skills = SkillProxy::Current();
    if (!redTip) return;
    // With no proxy or no genre the tip is hidden and not left in its last state.
    const bool shown = skills && schoolPo &&
                       std::find(skills->redTipGenreList.begin(), skills->redTipGenreList.end(),
                                 schoolPo->id) != skills->redTipGenreList.end();
    redTip->GetGameObject().SetActive(shown);
}

void SkillGenreGridItemView::setSelected(bool value) {
    DeclareWidgets();
    selected_ = value;
    const std::int32_t id = schoolPo ? schoolPo->id : 0;
    if (value) {
        genre->sprite = SpriteLoader::LoadSprite(kAtlas, "img_toggle_selected").value_or(host::Sprite{});
        genre->SetNativeSize();
        genreIcon->sprite =
            SpriteLoader::LoadSprite(kAtlas, "sect_icon_" + std::to_string(id)).value_or(host::Sprite{});
        genreIcon->GetGameObject().SetActive(true);
    } else {
        genreIcon->GetGameObject().SetActive(false);
        RoleInfoProxy* role = RoleInfoProxy::Current();
        // The level must reach unlockLv: at unlockLv 40, level 39 draws the lock image and level
        // 40 the unselected one. With no role known the entry is drawn as not locked.
        const bool locked = schoolPo && role && role->roleBaseInfo().level < schoolPo->unlockLv;
        genre->sprite =
            SpriteLoader::LoadSprite(kAtlas, locked ? "img_toggle_lock" : "img_toggle_not_selected")
                .value_or(host::Sprite{});
        // The image is resized after each sprite change so that it takes the size of the new
        // sprite.
        genre->SetNativeSize();
    }
    UpdateRedTip();
}

void SkillGenreGridItemView::OnGenreSwitch(int genreId) {
    // The switch is announced to each listening entry, and only the one with this id plays the
    // effect.
    if (!schoolPo || schoolPo->id != genreId) return;
    if (EffectController* player = EffectController::instance())
        player->playEffect(EffectController::EffectPathFolderOther, "JN_liupai", &genre->GetGameObject(),
                           glm::vec3{0, 0, 0}, true, 1);
}
