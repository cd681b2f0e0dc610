/*
 * Holds the fostering tab's elements as pointers tied to layout paths. Widgets covers those with a
 * fixed path of their own, while the aptitude arrays and the item cells are filled by BindParts,
 * which has to run before the mediator uses them. CultureInfo and BreachInfo share the parent
 * Content, and the mediator shows one of them at a time. The view decides nothing itself: texts,
 * sprites and visibility are set from the mediator.
 */
#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The companion window's fostering tab: the six aptitude bars, the foster panel with its item and
// currency prices, and the breakthrough panel with the two fragment kinds.
class TovanCultureView : public DeclaredView<TovanCultureView> {
public:
    static constexpr const char* kAssetName = "TovanCultureView";
    static constexpr const char* kPath = "UI/TovanView/TovanCultureView";
    // Sizes the arrays here, the key list behind BindParts and the mediator's field table. Raising
    // it without adding entries to those two leaves null keys and null member pointers at the end.
    static constexpr std::size_t kAptitudes = 6;

    host::GameObject* Content = nullptr;
    host::Text* Title = nullptr;
    host::GameObject* CultureInfo = nullptr;
    host::GameObject* BreachInfo = nullptr;
    // Shown only on the panel drawn after a foster.
    host::GameObject* SaveIcon = nullptr;
    host::Text* txt_zl_value = nullptr;
    // Attack, defence, fire, life, precise, tenacity.
    std::array<host::Text*, kAptitudes> values{};
    // Width follows the current value over the cap, reaching the mediator's kBarWidth at the cap.
    std::array<host::Image*, kAptitudes> bars{};
    std::array<host::Image*, kAptitudes> barBackgrounds{};
    host::GameObject* CultureMaterialBtn = nullptr;
    host::Text* MaterialCount = nullptr;
    host::Button* AddBtn = nullptr;
    host::Text* CultureCount = nullptr;
    host::Button* CultureOneBtn = nullptr;
    host::Text* CultureOnePrice = nullptr;
    host::Button* OneKeyCultureBtn = nullptr;
    // The price of one foster times the number affordable, so it reads 0 when none is.
    host::Text* OneKeyCulturePrice = nullptr;
    host::Text* BreachCount = nullptr;
    host::GameObject* NormalFragment = nullptr;
    // The companion's own fragments held; hidden at 0, when AddNormalFragmetn shows instead.
    host::Text* count1 = nullptr;
    host::Button* AddNormalFragmetn = nullptr;
    host::GameObject* UniversalFragment = nullptr;
    host::Text* count2 = nullptr;
    host::Button* AddUniversalFragment = nullptr;
    // Both fragment kinds added together against the need: 3 and 4 held for 10 read 7/10.
    host::Text* BreachsMaterialCount = nullptr;
    host::Button* BreachBtn = nullptr;

    // Found or made by BindParts.
    ItemCellView* materialCell = nullptr;
    ItemCellView* normalCell = nullptr;
    ItemCellView* universalCell = nullptr;

    // The paths have to match the layout letter for letter, AddNormalFragmetn included.
    static auto Widgets() {
        using V = TovanCultureView;
        return std::array{
            ObjectAt<&V::Content>("Content"),
            Widget<&V::Title>("Content/Title"),
            ObjectAt<&V::CultureInfo>("Content/CultureInfo"),
            ObjectAt<&V::BreachInfo>("Content/BreachInfo"),
            ObjectAt<&V::SaveIcon>("Content/SaveIcon"),
            Widget<&V::txt_zl_value>("Content/txt_zl_value"),
            ObjectAt<&V::CultureMaterialBtn>("Content/CultureInfo/CultureMaterialBtn"),
            Widget<&V::MaterialCount>("Content/CultureInfo/MaterialCount"),
            Widget<&V::AddBtn>("Content/CultureInfo/AddBtn"),
            Widget<&V::CultureCount>("Content/CultureInfo/CultureCount"),
            Widget<&V::CultureOneBtn>("Content/CultureInfo/CultureOneBtn"),
            Widget<&V::CultureOnePrice>("Content/CultureInfo/CultureOneBtn/CultureOnePrice"),
            Widget<&V::OneKeyCultureBtn>("Content/CultureInfo/OneKeyCultureBtn"),
            Widget<&V::OneKeyCulturePrice>("Content/CultureInfo/OneKeyCultureBtn/OneKeyCulturePrice"),
            Widget<&V::BreachCount>("Content/BreachInfo/BreachCount"),
            ObjectAt<&V::NormalFragment>("Content/BreachInfo/NormalFragment"),
            Widget<&V::count1>("Content/BreachInfo/count1"),
            Widget<&V::AddNormalFragmetn>("Content/BreachInfo/AddNormalFragmetn"),
            ObjectAt<&V::UniversalFragment>("Content/BreachInfo/UniversalFragment"),
            Widget<&V::count2>("Content/BreachInfo/count2"),
            Widget<&V::AddUniversalFragment>("Content/BreachInfo/AddUniversalFragment"),
            Widget<&V::BreachsMaterialCount>("Content/BreachInfo/BreachsMaterialCount"),
            Widget<&V::BreachBtn>("Content/BreachInfo/BreachBtn"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The six aptitude rows and the three item cells; a layout without them still gets them.
    void BindParts();
};
