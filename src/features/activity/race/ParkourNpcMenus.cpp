/*
 * Builds the buttons that the race's NPCs offer and runs what a click or the closing of the dialog
 * sets off. Clicks go to ParkourProxy as requests or out as notifications; no race state is held
 * here. A menu is decided from the model when it is built, but its actions fetch the proxy again
 * when clicked, since it may have gone or changed by then. They hold their own copy of the
 * ParkourDialog, so the caller's may end before a click.
 */
#include "features/activity/race/ParkourNpcMenus.h"

#include <cstdint>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewMonsterPo.h"
#include "features/activity/ActivityText.h"
#include "features/activity/race/ParkourProxy.h"
#include "ui/tips/PopTips.h"

namespace ParkourNpcMenus {

namespace {

using N = NotificationConstant;

// The ranking lists of the normal and the master race.
constexpr std::int32_t kNormalRanking = 27;
constexpr std::int32_t kMasterRanking = 28;

std::string Text(const char* key) { return LocalizationText::GetText(key); }

// The id reported is that of the current checkpoint in the model, not of the NPC the player talks
// to; with no current checkpoint nothing is sent.
void ReportCheckpoint(ParkourProxy& race) {
    if (const NewMonsterPo* npc = race.GetParkourNpcInfo()) race.RequestParkourNext(npc->id);
}

// The best records shown in the dialog, and the ranking window of the current race type.
void AddRecordEntries(std::vector<ParkourMenuEntry>& menu, const ParkourDialog& dialog) {
    menu.push_back({Text("Parkour_ckjl"), [dialog] {
                        const ParkourProxy* race = ParkourProxy::Current();
                        if (race && dialog.showText) dialog.showText(race->GetHistory());
                    }});
    menu.push_back({Text("GangSevenDays_ckpm"), [dialog] {
                        const ParkourProxy* race = ParkourProxy::Current();
                        if (!race || !race->parkourVO) return;
                        // Type 2 opens list 28; any other type, 0 for no race included, opens list
                        // 27.
                        const std::int32_t list =
                            race->parkourVO->type == 2 ? kMasterRanking : kNormalRanking;
                        NotifyFacade(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{list, 0});
                        if (dialog.close) dialog.close();
                    }});
}

}  // namespace

std::vector<ParkourMenuEntry> StartMenu(const ParkourDialog& dialog) {
    std::vector<ParkourMenuEntry> menu;
    const ParkourProxy* race = ParkourProxy::Current();
    // Without the race model no entry could do anything.
    if (!race) return menu;
    if (race->isOpen && race->parkourVO) {
        menu.push_back({Text("Parkour_cjpts"), [dialog] {
                            ParkourProxy* race = ParkourProxy::Current();
                            if (!race) return;
                            const ParkourInfoVO* normal = race->GetParkourInfoVO(1);
                            // A finished normal race cannot be joined again: the tip appears and
                            // the dialog stays open. With no normal record yet the request goes
                            // out.
                            if (normal && normal->status == 2) {
                                PopTips::ShowPopTips(Text("Parkour_hdcsyhjwfjx"));
                                return;
                            }
                            race->RequestParkourStart(1);
                            if (dialog.close) dialog.close();
                        }});
        menu.push_back({Text("Parkour_cjdss"), [dialog] {
                            ParkourProxy* race = ParkourProxy::Current();
                            if (!race) return;
                            const std::int32_t threshold = ParkourProxy::MasterThreshold();
                            const ParkourInfoVO* normal = race->GetParkourInfoVO(1);
                            // The master race needs a finished normal run within the threshold.
                            // From startSec 1000 to endSec 1600 is 600 seconds, which passes a
                            // threshold of 600, while 601 fails. The subtraction is done in 64
                            // bits so that it cannot overflow.
                            if (race->parkourInfoVOList && !race->parkourInfoVOList->empty() && normal &&
                                normal->status == 2 &&
                                static_cast<std::int64_t>(normal->endSec) - normal->startSec <= threshold) {
                                race->RequestParkourStart(2);
                                if (dialog.close) dialog.close();
                                return;
                            }
                            // The tip gives whole minutes: a threshold of 600 seconds reads 10,
                            // and 650 does too.
                            PopTips::ShowPopTips(ActivityText::Fill(Text("Parkour_ptspjfzcncjdss"),
                                                                    {std::to_string(threshold / 60)}));
                        }});
    }
    AddRecordEntries(menu, dialog);
    return menu;
}

std::vector<ParkourMenuEntry> EndMenu(const ParkourDialog& dialog) {
    std::vector<ParkourMenuEntry> menu;
    ParkourProxy* race = ParkourProxy::Current();
    if (!race) return menu;
    if (!race->isOpen || !race->parkourVO || race->parkourVO->type == 0) {
        AddRecordEntries(menu, dialog);
        return menu;
    }
    if (dialog.showText)
        dialog.showText(Text(race->parkourVO->type == 2 ? "Parkour_gxnslwcldss" : "Parkour_gxnslwclpts"));
    ReportCheckpoint(*race);
    return menu;
}

void CheckpointMenu() {
    if (ParkourProxy* race = ParkourProxy::Current()) ReportCheckpoint(*race);
}

void DialogClosed() {
    ParkourProxy* race = ParkourProxy::Current();
    if (!race || !race->isParkourReward) return;
    // Lowered before the notifications, so a dialog that closes again while they are handled does
    // not open the panel twice.
    race->isParkourReward = false;
    NotifyFacade(N::PARKOUR_OPEN_OR_CLOSE);
    NotifyFacade(N::PARKOUR_FINISH_VIEW_OPEN);
}

}  // namespace ParkourNpcMenus
