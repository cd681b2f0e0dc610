/*
 * Renders one row for either of two rankings, chosen by the type of the row's data, with helpers
 * that turn raw numbers into short texts.
 */
#include "features/guildwar/boss/GangLingzhuRankItem.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "features/guild/model/GangProxy.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"

std::string GangLingzhuRankItem::Decimal(double value) {
    // Two decimals at most, without trailing zeros: 74.5, 66.67, 12.
    const double rounded = std::round(value * 100) / 100;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Stripping zeros stops at the point, so 100.00 becomes "100." and then 100, keeping its own
    // zeros.
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 rounds to negative zero and would otherwise show a minus
    // sign.
    return text == "-0" ? "0" : text;
}

std::string GangLingzhuRankItem::LeftText(std::int32_t progress) {
    // A progress of 2550 is 25.5 percent done, which gives "74.5%".
    return Decimal(100 - progress / 100.0) + "%";
}

std::string GangLingzhuRankItem::DamageText(std::int64_t damage) {
    return Decimal(static_cast<double>(damage) / 10000) + "k";
}

std::string GangLingzhuRankItem::MemberName(std::int64_t roleId) {
    const GangProxy* gang = GangProxy::Current();
    std::string name;
    if (!gang) return name;
    for (const GangProxy::Member& member : gang->gangMemberList)
        if (member && member->roleId == roleId) name = member->name;
    return name;
}

void GangLingzhuRankItem::OnRenderer() {
    // Binds here too, so rendering does not rely on Start having run.
    Bind();
    if (const auto plan = DataIf<GangLingZhuProxy::GangPlanRank>()) {
        Text_rank->text = std::to_string(plan->rank);
        text_name->text = plan->guildname;
        Text_jd->text = LeftText(plan->progress);
    } else if (const auto harm = DataIf<GangLingZhuProxy::GangHarmRank>()) {
        Text_rank->text = std::to_string(harm->rank);
        text_name->text = MemberName(harm->roleId);
        Text_jd->text = DamageText(harm->damage);
    }
}
