/*
 * Opens the spectator's entrance screen on its one notification and keeps a handle to the view.
 * The view is registered at construction, before a notification can reach OnOpen, and the handle
 * is filled only when the opening callback runs.
 */
#include "features/dungeons/panels/WitnessABattleEntranceViewMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/dungeons/panels/WitnessABattleEntranceView.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
using Self = WitnessABattleEntranceViewMediator;

}  // namespace

// The team model is taken once, here, and not looked up again: if Current() gives null at this
// moment, Team() stays null for this mediator's whole life.
WitnessABattleEntranceViewMediator::WitnessABattleEntranceViewMediator()
    : TableMediator(NAME), teamProxy(TeamProxy::Current()), self_(std::make_shared<Self*>(this)) {
    UIViewLoader::RegisterView<WitnessABattleEntranceView>(WitnessABattleEntranceView::kAssetName,
                                                           {WitnessABattleEntranceView::kAssetName});
}

// Nulls the shared cell so that an opening callback still holding self_ can tell that the mediator
// is gone.
WitnessABattleEntranceViewMediator::~WitnessABattleEntranceViewMediator() { *self_ = nullptr; }

host::InterestTable<Self> WitnessABattleEntranceViewMediator::Interests() {
    return {
        {N::OPEN_WITNESSABATTLEENTRANCEVIEW, &Self::OnOpen},
    };
}

void WitnessABattleEntranceViewMediator::OnOpen() {
    OpenScreenFor<WitnessABattleEntranceView>(self_, WitnessABattleEntranceView::kPath,
                                              {CanvasLayerOption::Game, true, true, false},
                                              [](Self& m, WitnessABattleEntranceView& view) {
                                                  view.DeclareWidgets();
                                                  m.myPanel = &view;
                                                  host::UserLines::Say("on screen: the spectator's entrance");
                                              });
}
