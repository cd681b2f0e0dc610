/*
 * Declares the sign-in tab's widgets as a table of members and scene paths, so that binding needs
 * no lookup code for each one. The pointers start null and are plain, so the class doesn't free
 * what they point to. BindParts has to run before the note list and the day buttons can be used.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "features/welfare/window/WelfareUIPaths.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
class Welfare_Panel_EveryDayAwardBtn;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The daily sign-in tab: the week's seven day buttons, the calendar page of the device's date with
// today's almanac texts and notes, and the daily gift with its take button.
class Welfare_Panel_EveryDayAward : public DeclaredView<Welfare_Panel_EveryDayAward> {
public:
    static constexpr const char* kAssetName = "Welfare_Panel_EveryDayAward";
    static constexpr const char* kPath = UIType::Welfare_Panel_EveryDayAward;
    // The cell that the note list repeats; BindParts hands it over together with the item's kType.
    static constexpr const char* kNoteCellPath = "UI/Welfare/Welfare_Panel_EveryDayAwardItem";

    host::Text* mothText = nullptr;
    // dayText and DayText differ only in the case of one letter but are two widgets with their own
    // paths, so a slip between them still compiles.
    host::Text* dayText = nullptr;
    host::Text* titleText = nullptr;
    host::Text* riliText = nullptr;
    host::Text* DayText = nullptr;
    host::Text* shijianText = nullptr;
    host::Image* chun = nullptr;
    host::Image* xia = nullptr;
    host::Image* qiu = nullptr;
    host::Image* dong = nullptr;
    // The note list lies below this object, at Calendar/content/ItemList.
    host::GameObject* content = nullptr;
    host::Button* GetGiftBag = nullptr;
    host::GameObject* AwardTrs = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* ItemList = nullptr;
    // In week order, with index 0 for Week/Day1; empty until BindParts has run.
    std::vector<Welfare_Panel_EveryDayAwardBtn*> ImageList;

    static auto Widgets() {
        using V = Welfare_Panel_EveryDayAward;
        // The compiler checks the members but not the paths: an object renamed in the scene has to
        // be renamed here too.
        return std::array{
            Widget<&V::mothText>("Calendar/mothText"),
            Widget<&V::dayText>("Calendar/dayText"),
            Widget<&V::titleText>("Calendar/titleText"),
            Widget<&V::riliText>("Calendar/riliText"),
            Widget<&V::DayText>("Calendar/DayText"),
            Widget<&V::shijianText>("Calendar/shijianText"),
            Widget<&V::chun>("Calendar/chun"),
            Widget<&V::xia>("Calendar/xia"),
            Widget<&V::qiu>("Calendar/qiu"),
            Widget<&V::dong>("Calendar/dong"),
            ObjectAt<&V::content>("Calendar/content"),
            Widget<&V::GetGiftBag>("Calendar/GetGiftBag"),
            ObjectAt<&V::AwardTrs>("Calendar/AwardTrs"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void BindParts();
};
