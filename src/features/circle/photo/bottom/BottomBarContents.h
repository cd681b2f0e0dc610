#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the bottom bar shows, as its opener describes it in the body of "BOTTOM_BAR_SHOW": a list of
// seven values (tab atlas, tabs, cell atlas, cells per tab, pictures per tab, kinds, templates).
// The bar knows no item of its own; everything it shows comes from here.
struct BottomBarContents {
    // The tab kinds whose cells put a picture on the photo.
    static constexpr std::int32_t kFrame = 4;
    static constexpr std::int32_t kSticker = 5;

    struct Tab {
        std::string name, bgSprite, fgSprite;
        // Each "sprite|name".
        std::vector<std::string> cells;
        // Each "atlas|sprite", or empty when the cell puts nothing.
        std::vector<std::string> pictures;
        std::int32_t kind = 0;
        std::string templatePath;
    };

    std::string tabAtlas;
    std::string cellAtlas;
    std::vector<Tab> tabs;

    // The description read from the notification's list; none (with the reason) for a list that is
    // not seven values of the right types, or whose per-tab lists are shorter than its tabs.
    static std::optional<BottomBarContents> From(const std::vector<std::any>& body, std::string& error);
    // The list form, as an opener sends it.
    std::vector<std::any> ToBody() const;
};
