/*
 * Rebuilds the row of recommendation buttons from the given rows and passes clicks on to
 * recommendOnClick. MakeButton supplies a button from the template or from plain parts,
 * BuildButtons fills and connects it, and Buttons reads the row's children back, so no separate
 * list is kept.
 */
#include "settings/failure/ChallengeFailureView.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/UIViewLoader.h"

host::GameObject& ChallengeFailureView::MakeButton() {
    host::GameObject& row = btnRoot->GetGameObject();
    if (const std::shared_ptr<const host::Template> cell = UIViewLoader::FindTemplate(kTemplatePath)) {
        host::GameObject& button = cell->Instantiate(&row);
        host::Template::StripClone(button);
        return button;
    }
    // Without the template's asset a button of the same parts stands in: an image and a caption.
    host::GameObject& button = host::GameObject::Create("BtnRecommendTemplate", &row);
    // The child names must stay "Image" and "Text", since BuildButtons finds the parts by them.
    host::Template::AddWidget(button, "Button");
    host::Template::AddWidget(host::GameObject::Create("Image", &button), "Image");
    host::Template::AddWidget(host::GameObject::Create("Text", &button), "Text");
    return button;
}

void ChallengeFailureView::BuildButtons(const std::vector<OpenSystemPo>& rows) {
    DeclareWidgets();
    // Everything under btnRoot counts as a button and is removed here, so an empty list of rows
    // just clears the row.
    for (host::GameObject* old : Buttons()) host::Engine::Destroy(*old);
    host::Handle<ChallengeFailureView> self(this);
    for (const OpenSystemPo& row : rows) {
        host::GameObject& button = MakeButton();
        if (host::GameObject* image = button.FindChild("Image"))
            if (auto* picture = image->GetComponent<host::Image>())
                picture->sprite = host::Sprite{kAtlas, row.battleIcon};
        if (host::GameObject* text = button.FindChild("Text"))
            if (auto* caption = text->GetComponent<host::Text>()) caption->text = row.name;
        const std::int32_t windowId = row.battleFailUi;
        // recommendOnClick is read at the click, so it can be set or changed after the buttons are
        // built.
        PointerClickListener::Get(button).onClick = [self, windowId](host::GameObject*) {
            if (ChallengeFailureView* view = self.Get(); view && view->recommendOnClick)
                view->recommendOnClick(windowId);
        };
    }
}

// Children already marked for destruction are still attached for a while and are skipped, so a
// rebuild doesn't report the old buttons. btnRoot must be bound first; this method doesn't bind
// it.
std::vector<host::GameObject*> ChallengeFailureView::Buttons() const {
    std::vector<host::GameObject*> buttons;
    const host::GameObject& row = btnRoot->GetGameObject();
    for (std::size_t i = 0; i < row.ChildCount(); ++i)
        if (host::GameObject& child = row.GetChild(i); !child.IsDestroyRequested()) buttons.push_back(&child);
    return buttons;
}
