#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the task model and its executors ask of the subsystems above or beside them. An empty entry
// is a neighbour that is not there; each says what the quests then do.
struct TaskNeighbours : SeamOwner<TaskNeighbours> {
    // Lets the cutscene triggers waiting for the condition (kind, value) fire; absent: none wait.
    Seam<void(std::int32_t kind, std::int32_t value)> checkStoryConditions{this, "checkStoryConditions",
                                                                           Provider::Cutscenes};
    // When the sect-errand activity (5101) is open and its twenty rounds are done but not yet
    // prompted: marks it prompted and answers true; absent: false.
    Seam<bool()> takeShiMen20RingPrompt{this, "takeShiMen20RingPrompt", Provider::Activity};
    // Whether the player leads a team whose target is that id; absent: no team.
    Seam<bool(std::int32_t targetId)> isCaptainOfTeamTarget{this, "isCaptainOfTeamTarget", Provider::Team};
    // Whether the player is in a competition; absent: no.
    Seam<bool()> isCompeting{this, "isCompeting", Provider::Battle};
    // Whether the activity is open, showing the activity hall's own tip when not; absent: closed.
    Seam<bool(std::int32_t activityId)> isActivityOpen{this, "isActivityOpen", Provider::Activity};
    // Forgets the companion island entrance's chosen room; absent: nothing.
    Seam<void()> resetTovanSelectRoom{this, "resetTovanSelectRoom", Provider::Companions};
    // Whether the player stands in a main-story dungeon; absent: no.
    Seam<bool()> isCurMainDungeon{this, "isCurMainDungeon", Provider::Dungeons};
    // The NPC dialog window opens on the NPC's idle lines and menu (the NPC's template id, its
    // world id, 0 for any); absent: logged, no dialog.
    Seam<void(std::int32_t npcId, std::int32_t npcUid)> openNpcDialogByNpc{this, "openNpcDialogByNpc",
                                                                           Provider::Quests};
    // How many of the item the bag stack of that id holds; absent: none held.
    Seam<std::int32_t(std::int32_t itemId)> bagItemNum{this, "bagItemNum", Provider::Items};
    // Leads the player to the activity as the activity hall does; absent: logged, nothing.
    Seam<void(std::int32_t activityId)> gotoActivity{this, "gotoActivity", Provider::Activity};
    // Shows the chapter forecast of the notice for the task, which lets the task go on when it is
    // done; absent: the chapter counts as seen at once.
    Seam<void(std::int32_t noticeId, std::int32_t taskId)> showChapterForecast{this, "showChapterForecast",
                                                                               Provider::Quests};
    // Hides the item tip, as a window opening over it does; absent: no tip is shown.
    Seam<void()> hideItemTip{this, "hideItemTip", Provider::ItemTips};
    // The item cell on the object shows the item's quality frame and icon; absent: the cell stays
    // as it is.
    Seam<void(host::GameObject& cell, std::int32_t itemId)> showItemInCell{this, "showItemInCell",
                                                                           Provider::ItemCells};
};
