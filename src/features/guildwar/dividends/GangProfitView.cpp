/*
 * Fills one milestone row from its table record and the activity's progress, and counts the stars
 * that are lit in it.
 */
#include "features/guildwar/dividends/GangProfitView.h"

#include "features/guildwar/dividends/GuildDividendPo.h"
#include "host/scene/GameObject.h"

void GangProfitValue::ResetValue(std::int32_t progress, const GuildDividendPo* row) {
    if (!row) return;
    Bind();
    GetGameObject().SetActive(true);
    Name->text = row->name;
    Content->text = row->description;
    Value->text = std::to_string(row->awardDividend);
    // Meeting the condition exactly counts as reached: 20 of 20 shows the completion mark, 19 of
    // 20 shows the count instead.
    const bool reached = progress >= row->taskConditionNum;
    if (!reached)
        Count->text = "进度" + std::to_string(progress) + "/" + std::to_string(row->taskConditionNum);
    Count->GetGameObject().SetActive(!reached);
    Complete->GetGameObject().SetActive(reached);
    // A row built without art has its stars made here, each with its unlit "Show".
    if (List->ChildCount() == 0)
        for (std::size_t i = 0; i < kStars; ++i) {
            host::GameObject& star = host::GameObject::Create("Star" + std::to_string(i), List);
            host::GameObject::Create("Show", &star).SetActive(false);
        }
    // With lv 3 the children 0 to 2 are lit. A larger lv stops at the last child, and the signed
    // comparison makes a negative lv light none.
    for (std::size_t i = 0; i < List->ChildCount() && static_cast<std::int64_t>(i) < row->lv; ++i)
        if (host::GameObject* show = List->GetChild(i).FindChild("Show")) show->SetActive(true);
}

std::size_t GangProfitValue::LitStars() {
    Bind();
    std::size_t lit = 0;
    for (std::size_t i = 0; i < List->ChildCount(); ++i)
        if (host::GameObject* show = List->GetChild(i).FindChild("Show"); show && show->ActiveSelf()) ++lit;
    return lit;
}
