/*
 * Shows another player's request for help in a popup and passes an acceptance on to AssistProxy.
 * The opening notification stores the request in request_, then refills the popup if it is on
 * screen or opens it, and OnViewReady binds the buttons and fills a newly opened one. Fill and
 * Accept both read request_, so a newer request also replaces the one that accepting would answer.
 * Callbacks reach the mediator through self_, a shared pointer to its address, which the
 * destructor sets to null.
 */
#include "features/activity/events/AssistRequestViewMediator.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "features/activity/events/AssistRequestView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kRequestExperienceKind = 1;
constexpr std::int32_t kRequestJustKind = 2;

}  // namespace

AssistRequestViewMediator::AssistRequestViewMediator()
    : TableMediator(NAME), self_(std::make_shared<AssistRequestViewMediator*>(this)) {
    UIViewLoader::RegisterView<AssistRequestView>(AssistRequestView::kAssetName,
                                                  {AssistRequestView::kAssetName});
}

// A callback that still shares this pointer finds null here instead of the address of a destroyed
// mediator.
AssistRequestViewMediator::~AssistRequestViewMediator() { *self_ = nullptr; }

host::InterestTable<AssistRequestViewMediator> AssistRequestViewMediator::Interests() {
    return {{N::OPEN_ASSIST_REQUEST, &AssistRequestViewMediator::OnOpen}};
}

// Clans 1, 2, 3 and 6 share one portrait. For a null result Fill leaves the head image untouched.
const char* AssistRequestViewMediator::HeadSprite(std::int32_t clan) {
    switch (clan) {
        case 1:
        case 2:
        case 3:
        case 6:
            return "new_head_xueshan";
        case 4:
            return "new_head_shaolin";
        case 5:
            return "new_head_emei";
        default:
            return nullptr;
    }
}

void AssistRequestViewMediator::OnOpen(const AssistRequest& request) {
    // Stored before either path below, because Fill takes its data from request_ and not from the
    // argument.
    request_ = request;
    if (AssistRequestView* shown = view()) {
        Fill(*shown);
        return;
    }
    OpenScreenFor<AssistRequestView>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                                     &AssistRequestViewMediator::OnViewReady);
}

void AssistRequestViewMediator::OnViewReady(AssistRequestView& view) {
    // Must come first: the widget fields start as nullptr and the bindings and Fill below use
    // them.
    view.DeclareWidgets();
    view_ = &view;
    // The click handlers get a weak pointer, so a button does not keep the shared one alive.
    std::weak_ptr<AssistRequestViewMediator*> weak = self_;
    BindClick(view.acceptBtn, weak, &AssistRequestViewMediator::Accept);
    BindClick(view.refruseBtn, weak, &AssistRequestViewMediator::Close);
    BindClick(view.closeBtn, weak, &AssistRequestViewMediator::Close);
    BindClick(view.mask, weak, &AssistRequestViewMediator::Close);
    Fill(view);
}

void AssistRequestViewMediator::Fill(AssistRequestView& view) {
    if (!request_) return;
    const AssistRequest& request = *request_;
    // The requester's name comes from another player: it may carry no markup of its own.
    const std::string asker = StringUtil::EscapeRichText(request.name);
    view.level->text = std::to_string(request.level);
    view.name->text = "玩家" + asker + "需要您的帮助！";
    // Both badges go off first, so a refilled popup does not keep the badge of the request before
    // it.
    SetShown(view.expImg, false);
    SetShown(view.justImg, false);
    if (request.po) {
        view.copyContent->text = request.po->description;
        SetShown(view.expImg, request.po->type == kExperienceKind);
        SetShown(view.justImg, request.po->type == kJustKind);
        view.rewardNum->text = std::to_string(request.po->awardNum);
    } else {
        host::Log::Warning("assist: kind " + std::to_string(request.assistantId) +
                           " has no row; the popup shows no description, badge or reward");
    }
    if (const char* sprite = HeadSprite(request.clan)) {
        if (std::optional<host::Sprite> loaded = SpriteLoader::LoadSprite("SpriteSheet/main_ui", sprite)) {
            view.head->overrideSprite = *loaded;
            // Switched off and on so that it redraws.
            view.head->SetEnabled(false);
            view.head->SetEnabled(true);
        }
    }
    // Built from the widgets' own texts, so the line repeats what the popup holds, with the name
    // already escaped.
    host::UserLines::Say("assist: " + view.name->text + " (level " + view.level->text + ") " +
                         view.copyContent->text + " reward " + view.rewardNum->text);
}

void AssistRequestViewMediator::Accept() {
    // The answer names both the requester's role and the kind of assistance. The popup closes in
    // any case, even when no request is stored.
    if (request_) {
        if (AssistProxy* proxy = AssistProxy::Current())
            proxy->Accept(request_->targetRoleId, request_->assistantId);
        host::UserLines::Say("assist: accepted the request of " +
                             StringUtil::EscapeRichText(request_->name));
    }
    Close();
}

void AssistRequestViewMediator::Close() {
    AssistRequestView* shown = view();
    if (!shown) return;
    // Cleared before the screen is hidden, so a second click finds no view and returns, and a
    // request that comes later opens the popup anew instead of filling one on its way out.
    view_ = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, true);
}
