/*
 * Turns a system id into the HUD path of its entry button and takes such paths apart. PathByKey
 * supplies the path, Split cuts it at the slashes, and ButtonName combines the two.
 */
#include "hud/entries/EntryPaths.h"

#include <utility>

#include "settings/unlocks/SystemOpenProxy.h"

namespace {

struct Row {
    std::int32_t id;
    const char* path;
};

// clang-format off
constexpr Row kRows[] = {
    {5211, "OtherEntrysPrefab/Group/BtnActivityCenter"},
    {5208, "OtherEntrysPrefab/Group/BtnMall"},
    {5210, "OtherEntrysPrefab/Group/BtnWelfare"},
    {5209, "OtherEntrysPrefab/Group/BtnSell"},
    {5207, "OtherEntrysPrefab/Group/BtnRank"},
    {5307, "OtherEntrysPrefab/Group/BtnScoreStore"},
    {5221, "OtherEntrysPrefab/Group/BtnSocial"},
    {5311, "OtherEntrysPrefab/Group/BtnSevenDay"},
    {5319, "OtherEntrysPrefab/Group/BtnVip"},
    {5213, "OtherEntrysPrefab/Group/BtnFirstCharge"},
    {5236, "OtherEntrysPrefab/Group/BtnMonthCard"},
    {5237, "OtherEntrysPrefab/Group/BtnCharge"},
    {5212, "OtherEntrysPrefab/Group/BtnStrong"},
    {5254, "OtherEntrysPrefab/Group/BtnGrowthTask"},
    {5310, "OtherEntrysPrefab/Group/BtnNewServerChargeActivity"},
    {5305, "OtherEntrysPrefab/Group/BtnGuildDragon"},
    {5312, "OtherEntrysPrefab/Group/BtnLegend"},
    {5315, "MainPart_MAIN_UI_RAW_1"},
    {5316, "MainPart_MAIN_UI_RAW_2"},
    {5215, "GrowthEntrysPrefab/Group/BtnRole"},
    {5216, "GrowthEntrysPrefab/Group/BtnWuxue"},
    {5217, "GrowthEntrysPrefab/Group/BtnModel"},
    {5218, "GrowthEntrysPrefab/Group/BtnForge"},
    {5202, "GrowthEntrysPrefab/Group/BtnGuild"},
    {5272, "GrowthEntrysPrefab/Group/BtnSetting"},
    {5259, "GrowthEntrysPrefab/Group/BtnSoul"},
    {5224, "GrowthEntrysPrefab/Group/BtnHero"},
    {5225, "GrowthEntrysPrefab/Group/BtnHeroRecruit"},
    {5309, "GrowthEntrysPrefab/Group/BtnHolyBook"},
    {5313, "GrowthEntrysPrefab/Group/BtnCharacter"},
};
// clang-format on

}  // namespace

std::string EntryPaths::PathByKey(std::int32_t systemId) {
    // An installed unlock model answers alone: whatever it returns is final, and the rows below
    // are not tried even if that is empty.
    if (SystemOpenProxy* unlocks = SystemOpenProxy::Current()) return unlocks->getPathByKey(systemId);

    for (const Row& row : kRows)
        if (row.id == systemId) return row.path;
    return {};
}

// The pieces are views into the caller's text, so that text must outlive them. There is always at
// least one piece: an empty path yields a single empty one, and a trailing slash adds an empty
// last one.
std::vector<std::string_view> EntryPaths::Split(std::string_view path) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t slash = path.find('/');
        pieces.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return pieces;
}

std::string EntryPaths::ButtonName(std::int32_t systemId) {
    // Kept in a local because the pieces point into it. "OtherEntrysPrefab/Group/BtnMall" gives
    // "BtnMall", while "MainPart_MAIN_UI_RAW_1" has one piece and gives an empty name.
    const std::string path = PathByKey(systemId);
    const std::vector<std::string_view> pieces = Split(path);
    return pieces.size() >= 3 ? std::string(pieces[2]) : std::string();
}

std::string EntryPaths::Without(std::string path, std::string_view prefix) {
    // Matches anywhere, not just at the start: "a/b/c" without "b/" is "a/c".
    if (const std::size_t at = path.find(prefix); at != std::string::npos) path.erase(at, prefix.size());
    return path;
}
