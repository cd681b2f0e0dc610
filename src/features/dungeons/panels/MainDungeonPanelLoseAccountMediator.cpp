/*
 * Binds the lose panel's buttons and fits its layout to the kind of battle. Init resolves the
 * view's widgets first, since the bindings and the layout use those pointers. Outside an activity
 * scene the layout stays as the asset has it; inside one, the robbery start time decides which
 * choices are visible.
 */
#include "features/dungeons/panels/MainDungeonPanelLoseAccountMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/panels/DungeonPanelKit.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using N = NotificationConstant;

std::int32_t RobberyStartTime() {
    const auto& read = DungeonSeams::Instance().reachRobberyStartTime;
    return read();
}

}  // namespace

void MainDungeonPanelLoseAccountMediator::Init(MainDungeonPanelLoseAccountView& view) {
    myPanel = &view;
    view.DeclareWidgets();
    using Button = host::Handle<host::Button>;
    for (host::Button* idle : {view.Button_Mask, view.Button_Resurgence, view.Button_WaitHelp, view.Button_1,
                               view.Button_2, view.Button_3, view.Button_4})
        PointerClickListener::Bind(Button(idle), nullptr, [] {});
    // Closing only asks for the panel to be removed; unlike the quit button, it does not start
    // leaving the dungeon.
    PointerClickListener::Bind(Button(view.Button_Close), nullptr,
                               [] { NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_DESTORY); });
    // The panel stays until the leaving closes it.
    PointerClickListener::Bind(Button(view.Button_Quit), nullptr,
                               [] { dungeon_panels::LeaveFromResult("lose panel"); });

    if (!dungeon_panels::InActivityScene()) {
        host::UserLines::Say("on screen: the lose panel");
        return;
    }
    // Any start time other than zero counts as a running robbery.
    const bool robbery = RobberyStartTime() != 0;
    for (host::Component* part :
         {static_cast<host::Component*>(view.Button_Resurgence),
          static_cast<host::Component*>(view.Button_WaitHelp), static_cast<host::Component*>(view.Text_2)})
        part->GetGameObject().SetActive(!robbery);
    // The quit button takes the place of the hidden revive button. Both sit directly under the
    // view's root, so the local position can be copied as it is.
    if (robbery) {
        view.Button_Quit->GetGameObject().GetTransform().SetLocalPosition(
            view.Button_Resurgence->GetGameObject().GetTransform().LocalPosition());
    }
    host::UserLines::Say(robbery ? "on screen: the lose panel offers only to leave"
                                 : "on screen: the lose panel offers to revive, wait for rescue or leave");
}
