/*
 * Fills one row of the boss bar from a guild's name and its share of the damage, where a rate of 1
 * is the whole.
 */
#include "features/dungeons/bosschallenge/FightBossInfoItem.h"

#include <cmath>
#include <cstdio>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "util/string/StringUtil.h"

namespace {
constexpr const char* kBossItemAtlas = "fightbossinfo_ui";
}  // namespace

std::string FightBossInfoItem::RateText(float rate) {
    // Rounding happens here, before printing, so snprintf has only two decimals left to write: a
    // third gives 3333.33, rounds to 3333 and prints as 33.33%.
    const double percent = std::round(static_cast<double>(rate) * 10000.0) / 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    return text;
}

void FightBossInfoItem::UpdateValues(const std::string& name, float rate, bool isSelf) {
    Bind();
    // Guild names are other players' words: no markup of theirs reaches the rich text.
    txt_name->SetMarkup(host::Markup::Escape(name));
    txt_rate->text = RateText(rate);
    img_bar->fillAmount = rate;
    img_bar->sprite = screen_parts::Sprite(kBossItemAtlas, isSelf ? "yellow" : "blue");
}
