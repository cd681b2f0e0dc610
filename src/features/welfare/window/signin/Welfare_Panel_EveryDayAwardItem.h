/*
 * Pairs a plain note record with the list cell that draws it: the cell binds its two texts, then
 * OnRenderer copies the record's strings into them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Text;
}

// One almanac note of the day.
struct EveryDayContentVo {
    // Not drawn by the cell, which shows the title and content.
    std::int32_t id = 0;
    std::string title;
    std::string content;
};

// The note list's cell: a note's title and text.
class Welfare_Panel_EveryDayAwardItem
    : public DeclaredCell<Welfare_Panel_EveryDayAwardItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "Welfare_Panel_EveryDayAwardItem";

    host::Text* titelText = nullptr;
    host::Text* contentText = nullptr;

    static auto Widgets() {
        using C = Welfare_Panel_EveryDayAwardItem;
        return std::array{
            Widget<&C::titelText>("titelText"),
            Widget<&C::contentText>("contentText"),
        };
    }

protected:
    // OnRenderer binds as well, so the texts don't depend on Start having run first.
    void Start() override { Bind(); }
    void OnRenderer() override;
};
