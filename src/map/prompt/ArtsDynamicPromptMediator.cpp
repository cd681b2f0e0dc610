/*
 * Turns prompt notifications into calls on the movement overlay. Both handlers read the prompt
 * from the notification's type string; opening also takes the body as text and finishes in a
 * callback once the screen's view is at hand. There SetShow prepares the view, ResetValue starts
 * the prompt, and the caption state before and after decides whether a line is told to the player.
 */
#include "map/prompt/ArtsDynamicPromptMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "map/prompt/ArtsDynamicPromptView.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

ArtsDynamicPromptMediator::ArtsDynamicPromptMediator()
    : TableMediator(NAME), self_(std::make_shared<ArtsDynamicPromptMediator*>(this)) {
    UIViewLoader::RegisterView<ArtsDynamicPromptView>(ArtsDynamicPromptView::kAssetName,
                                                      {ArtsDynamicPromptView::kAssetName});
}

// Copies of self_ share one pointer cell, so clearing it here lets a holder that outlives the
// mediator read null instead of a dangling pointer.
ArtsDynamicPromptMediator::~ArtsDynamicPromptMediator() { *self_ = nullptr; }

host::InterestTable<ArtsDynamicPromptMediator> ArtsDynamicPromptMediator::Interests() {
    using M = ArtsDynamicPromptMediator;
    return {
        {N::SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW, &M::SendToOpenView},
        {N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, &M::SendToCloseView},
    };
}

void ArtsDynamicPromptMediator::SendToOpenView(const host::Notification& n) {
    // A missing type becomes the empty string, which matches no prompt name, so the request is
    // dropped before a screen is opened.
    const auto type = ArtsDynamicPromptType::Parse(n.Type().value_or(""));
    if (!type) return;
    const std::string* text = n.BodyAs<std::string>();
    const std::string body = text ? *text : std::string();
    OpenScreenFor<ArtsDynamicPromptView>(
        self_, kPath, {CanvasLayerOption::Dynamic, false, false, false},
        [type, body](ArtsDynamicPromptMediator& me, ArtsDynamicPromptView& view) {
            if (!me.view_) me.view_ = &view;
            view.SetShow(true, *type);
            // Read after SetShow, which takes the object references CaptionShowing relies on, and
            // before ResetValue, which may activate the caption. A repeated request finds true
            // here and tells nothing.
            const bool before = view.CaptionShowing(*type);
            view.ResetValue(body, *type);
            // Only what changes before the player's eyes is told: a caption that starts, a banner.
            if (*type == ArtsDynamicPromptType::DynamicType::ChangeMapTips) {
                if (view.CaptionShowing(*type) && !body.empty())
                    host::UserLines::Say("movement prompt: scene " + body);
            } else if (!before && view.CaptionShowing(*type)) {
                host::UserLines::Say("movement prompt: " + std::string(ArtsDynamicPromptType::Name(*type)));
            }
        });
}

void ArtsDynamicPromptMediator::SendToCloseView(const host::Notification& n) {
    ArtsDynamicPromptView* view = View();
    const auto type = ArtsDynamicPromptType::Parse(n.Type().value_or(""));
    if (!view || !type) return;
    // This ends captions only; for ChangeMapTips the view does nothing and the banner runs out on
    // its own timer.
    view->SetShow(false, *type);
}
