/*
 * Converts between the untyped list carried by a notification and the typed tabs the bar is built
 * from. From returns either a complete description or, with the reason in `error`, none; ToBody
 * writes the same seven values back in the same order.
 */
#include "features/circle/photo/bottom/BottomBarContents.h"
#include "util/string/StringUtil.h"

namespace {

using Strings = std::vector<std::string>;
using StringLists = std::vector<Strings>;

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing
// value and one of the wrong type look alike to the caller. The match is exact: a literal stored
// as const char* is not a std::string.
template <class T>
const T* At(const std::vector<std::any>& body, std::size_t index) {
    return index < body.size() ? std::any_cast<T>(&body[index]) : nullptr;
}

}  // namespace

std::optional<BottomBarContents> BottomBarContents::From(const std::vector<std::any>& body,
                                                         std::string& error) {
    const auto* tabAtlas = At<std::string>(body, 0);
    const auto* tabs = At<Strings>(body, 1);
    const auto* cellAtlas = At<std::string>(body, 2);
    const auto* cells = At<StringLists>(body, 3);
    const auto* pictures = At<StringLists>(body, 4);
    const auto* kinds = At<std::vector<std::int32_t>>(body, 5);
    const auto* templates = At<Strings>(body, 6);
    if (body.size() != 7 || !tabAtlas || !tabs || !cellAtlas || !cells || !pictures || !kinds || !templates) {
        error = "the bar description is not the seven values of a bar";
        return std::nullopt;
    }
    const std::size_t count = tabs->size();
    // Longer lists pass, and their surplus entries are never read.
    if (cells->size() < count || pictures->size() < count || kinds->size() < count ||
        templates->size() < count) {
        error = "the bar description has fewer cells, pictures, kinds or templates than tabs";
        return std::nullopt;
    }
    BottomBarContents contents;
    contents.tabAtlas = *tabAtlas;
    contents.cellAtlas = *cellAtlas;
    for (std::size_t t = 0; t < count; ++t) {
        // The mediator indexes pictures by cell number, so three cells with two pictures must fail
        // here; surplus pictures do no harm.
        if ((*pictures)[t].size() < (*cells)[t].size()) {
            error = "tab " + std::to_string(t + 1) + " has fewer pictures than cells";
            return std::nullopt;
        }
        Tab tab;
        // "Day|dayBg|dayFg" fills all three fields, while plain "Day" leaves both sprites empty.
        const Strings parts = StringUtil::Split((*tabs)[t], '|');
        tab.name = parts[0];
        if (parts.size() > 1) tab.bgSprite = parts[1];
        if (parts.size() > 2) tab.fgSprite = parts[2];
        tab.cells = (*cells)[t];
        tab.pictures = (*pictures)[t];
        tab.kind = (*kinds)[t];
        tab.templatePath = (*templates)[t];
        contents.tabs.push_back(std::move(tab));
    }
    return contents;
}

std::vector<std::any> BottomBarContents::ToBody() const {
    Strings tabNames, templates;
    StringLists cells, pictures;
    std::vector<std::int32_t> kinds;
    for (const Tab& tab : tabs) {
        // Both separators are written even for an empty sprite, so a lone foreground keeps its
        // third place: "Day||dayFg".
        tabNames.push_back(tab.name + "|" + tab.bgSprite + "|" + tab.fgSprite);
        cells.push_back(tab.cells);
        pictures.push_back(tab.pictures);
        kinds.push_back(tab.kind);
        templates.push_back(tab.templatePath);
    }
    return {tabAtlas, tabNames, cellAtlas, cells, pictures, kinds, templates};
}
