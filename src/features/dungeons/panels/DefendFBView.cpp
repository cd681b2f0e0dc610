/*
 * Shows the guard dungeon's state and counts down to the next wave. `UpdateUI` stores the data
 * with its arrival time, and `Update` works out the remaining seconds from both.
 */
#include "features/dungeons/panels/DefendFBView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

DefendFBView& DefendFBView::On(host::GameObject& box) {
    DefendFBView& view = box.GetOrAddComponent<DefendFBView>();
    view.Bind();
    return view;
}

double DefendFBView::Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

void DefendFBView::UpdateUI(const DungeonGuardData& data) {
    Bind();
    mData = data;
    time = Now();
    // Forgets the last logged second and the finished mark, so new data is logged afresh.
    shown_.reset();
    finished_ = false;
    const std::string boss = std::to_string(data.NpcBlood) + "%";
    const std::string wave = std::to_string(data.wave) + "/" + std::to_string(data.groups);
    const std::string next = KitLite::GetTimeFormatFS(data.nextTime, false);
    SetTextOf(Text_Boss, boss);
    SetTextOf(Text_Wave, wave);
    SetTextOf(Text_Num, std::to_string(data.monsterCount));
    SetTextOf(Text_Time, next);
    host::UserLines::Say("guard: wave " + wave + ", " + std::to_string(data.monsterCount) +
                         " monsters, boss " + boss + ", next wave in " + next);
}

void DefendFBView::Update() {
    if (!mData) return;
    // Whole seconds, never negative: with `nextTime` 10 and 3.7 s passed, elapsed is 3 and 7 are
    // left.
    const auto elapsed = static_cast<int>(std::floor(std::max(0.0, Now() - time)));
    const int left = mData->nextTime - elapsed;
    host::GameObject* line = Text_Time ? Text_Time->GetGameObject().Parent() : nullptr;
    // Only the last wave finishes; before it, an expired countdown stays at 0 until new data
    // comes.
    if (mData->wave == mData->groups && left < 1) {
        if (line) line->SetActive(false);
        SetTextOf(Text_Finish, kFinishText);
        // `finished_` keeps this to one log line, though the branch runs on every update.
        if (!finished_) host::UserLines::Say(std::string("guard: ") + kFinishText);
        finished_ = true;
        return;
    }
    if (line) line->SetActive(true);
    const int seconds = std::max(left, 0);
    const std::string next = KitLite::GetTimeFormatFS(seconds, false);
    SetTextOf(Text_Time, next);
    SetTextOf(Text_Finish, "");
    // Logged when the shown second changes, not on every update.
    if (shown_ != seconds) host::UserLines::Say("guard: next wave in " + next);
    shown_ = seconds;
}
