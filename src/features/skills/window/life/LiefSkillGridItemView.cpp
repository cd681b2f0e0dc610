/*
 * Fills one cell of the life-skill list and reports its selection to the page. The page calls
 * UpdateView with a kind and its rows; from then on a toggle switched on leads through
 * OnValueChanged to the page's OpenPanelFor. While enabled, the cell also listens for skill
 * updates and rewrites its level text.
 */
#include "features/skills/window/life/LiefSkillGridItemView.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/life/LifeSkillFacts.h"
#include "features/skills/window/life/LifeSkillsView.h"
#include "features/skills/window/life/SkillEffectView.h"
#include "host/scene/GameObject.h"

void LiefSkillGridItemView::UpdateView(LifeSkillsView& page, std::int32_t kind,
                                       std::shared_ptr<std::vector<LifeSkillsPo>> rows,
                                       host::ToggleGroup& group) {
    DeclareWidgets();
    // The page, kind and rows must be in place before the toggle is set below, because switching
    // it on runs OnValueChanged at once and that passes them on.
    page_ = &page;
    tab = kind;
    outputItems = std::move(rows);
    icon->sprite = SpriteLoader::LoadSprite(LifeSkillFacts::kIconAtlas,
                                            LifeSkillFacts::kIconPrefix + std::to_string(kind))
                       .value_or(host::Sprite{});
    // A repeated UpdateView must not add a second listener, or one selection would open the panel
    // twice.
    if (!listening_) {
        listening_ = true;
        host::Handle<LiefSkillGridItemView> self(this);
        toggle->onValueChanged.AddListener([self](bool on) {
            if (LiefSkillGridItemView* cell = self.Get()) cell->OnValueChanged(on);
        });
    }
    // Kinds outside 1 to 7 get no name and join no toggle group, but still have an icon, a level
    // and a listener.
    if (kind >= 1 && kind <= 7) {
        txtName->text = SkillEffectView::TabName(kind);
        toggle->group = &group;
        group.Register(*toggle);
        // Cooking is the kind selected when the list is first built.
        toggle->SetIsOn(kind == 4);
    }
    UpdateLifeSkillLv();
}

void LiefSkillGridItemView::UpdateLifeSkillLv() {
    if (txtLv) txtLv->text = std::to_string(LifeSkillFacts::SkillLevel(tab)) + "级";
}

void LiefSkillGridItemView::OnValueChanged(bool selected) {
    // The cell being left does nothing; the newly selected one makes the page swap panels.
    if (!selected) return;
    if (LifeSkillsView* page = page_.Get()) page->OpenPanelFor(tab, outputItems);
}

void LiefSkillGridItemView::OnEnable() {
    BaseUIView::OnEnable();
    // A nonzero token means the cell is already subscribed; OnDisable clears it so that the next
    // enable subscribes again.
    if (updateToken_ != 0) return;
    host::Handle<LiefSkillGridItemView> self(this);
    updateToken_ = SkillRootMediator::skillViewVoUpdate.Add([self] {
        if (LiefSkillGridItemView* cell = self.Get()) cell->UpdateLifeSkillLv();
    });
}

void LiefSkillGridItemView::OnDisable() {
    SkillRootMediator::skillViewVoUpdate.Remove(updateToken_);
    updateToken_ = 0;
    BaseUIView::OnDisable();
}
