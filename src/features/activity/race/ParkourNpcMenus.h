#pragma once

#include <functional>
#include <string>
#include <vector>

// What a race NPC's dialog lets the race do with it: close it, or show a text in it.
struct ParkourDialog {
    std::function<void()> close;
    std::function<void(const std::string& text)> showText;
};

// One button of a race NPC's menu: its caption and what a click runs.
struct ParkourMenuEntry {
    std::string caption;
    std::function<void()> action;
};

// The menus of the race's NPCs, which the NPC dialog shows: the start NPC joins a race, the finish
// NPC ends it, a checkpoint NPC reports itself. Each reads the race model when it is built; without
// the model the menus are empty.
namespace ParkourNpcMenus {

// The start NPC: the normal and master races while the race is open and a record exists, then the
// best records and the ranking.
std::vector<ParkourMenuEntry> StartMenu(const ParkourDialog& dialog);
// The finish NPC: the best records and the ranking while no race runs; during a race the dialog
// shows the congratulation and the checkpoint is reported, with no buttons.
std::vector<ParkourMenuEntry> EndMenu(const ParkourDialog& dialog);
// A checkpoint NPC: reports the current checkpoint; no buttons.
void CheckpointMenu();
// The NPC dialog closed: a reward waiting for its panel opens the finish panel once.
void DialogClosed();

}  // namespace ParkourNpcMenus
