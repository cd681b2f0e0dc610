/*
 * Binds the boss window's widgets, draws the hit point rate and runs the updater that the mediator
 * leaves in UpdateFun. BindParts has to run before SetRate, which uses the bound text and bar.
 */
#include "features/dungeons/bosschallenge/FightBossMainPanel.h"

#include <string>

#include "features/dungeons/bosschallenge/FightBossNameItem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void FightBossMainPanel::BindParts() {
    DeclareWidgets();
    host::GameObject& root = GetGameObject();
    // Indices start at 0 but the names at 1: rewardCells[0] is "Rewards/Reward1".
    for (std::size_t i = 0; i < kRewardCells; ++i)
        rewardCells[i] = &screen_parts::Part<host::Image>(root, "Rewards/Reward" + std::to_string(i + 1));
    // Built only once; a repeated BindParts keeps the existing list.
    if (!boss_list)
        boss_list = &screen_parts::List(*this, "boss_list",
                                        {{220, 90}, {0, 6}, 1, kCellPath, FightBossNameItem::kType});
}

void FightBossMainPanel::SetRate(float value) {
    // The cast truncates, so 0.999 reads 99%, while the bar keeps the fraction: a value of 0.5
    // makes it 82 wide.
    txt_hpRate->text = std::to_string(static_cast<int>(value * 100)) + "%";
    if (auto* rect = img_hpBar->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta({value * kBarWidth, rect->SizeDelta().y});
}

void FightBossMainPanel::Update() {
    DeclaredView::Update();
    if (UpdateFun) UpdateFun();
}
