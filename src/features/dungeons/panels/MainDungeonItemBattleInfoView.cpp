/*
 * Stores one member's figures in the row and writes them to its widgets; Describe reads the stored
 * figures, not the widgets.
 */
#include "features/dungeons/panels/MainDungeonItemBattleInfoView.h"

#include <utility>

#include "host/widgets/RichText.h"

void MainDungeonItemBattleInfoView::UpdateInfo(std::int64_t id, const std::string& name,
                                               std::int64_t damageDone, std::int64_t hurtTaken,
                                               std::int64_t healDone, std::optional<host::Sprite> icon) {
    roleId = id;
    m_name = name;
    damage = damageDone;
    hurt = hurtTaken;
    heal = healDone;
    clanIcon = std::move(icon);
    DeclareWidgets();
    // The figures are already kept by now, so Describe works even when the row has no name text
    // and nothing is drawn.
    if (!Text_Name) return;
    Text_Name->SetMarkup(host::Markup::Escape(m_name));
    if (Text_Damage) Text_Damage->text = std::to_string(damage);
    if (Text_Hurt) Text_Hurt->text = std::to_string(hurt);
    if (Text_Heal) Text_Heal->text = std::to_string(heal);
    // Without an icon an empty sprite replaces the one shown before.
    if (Image_Icon) Image_Icon->sprite = clanIcon.value_or(host::Sprite{});
}

std::string MainDungeonItemBattleInfoView::Describe() const {
    return m_name + " " + std::to_string(damage) + "/" + std::to_string(hurt) + "/" + std::to_string(heal);
}
