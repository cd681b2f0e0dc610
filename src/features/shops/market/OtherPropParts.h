#pragma once

#include <array>
#include <string_view>

#include "core/records/ItemVO.h"
#include "features/shops/market/StallRecords.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct NewItemPo;

// Another seller's listing of the item about to be put on sale: quality frame and icon, count
// digits, the item's name in its quality's colour, the price and its currency's icon. Its frame
// opens the tip of the listing's item record.
class OtherPropParts : public DeclaredCell<OtherPropParts> {
public:
    static constexpr const char* kType = "OtherPropParts";

    host::Button* Quality = nullptr;
    host::Image* QualityImage = nullptr;
    host::Image* Icon = nullptr;
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;
    host::Text* PropName = nullptr;
    host::Image* PriceIcon = nullptr;
    host::Text* Price = nullptr;

    static auto Widgets() {
        using V = OtherPropParts;
        return std::array{
            Widget<&V::Quality>("Quality"),       Widget<&V::QualityImage>("Quality"),
            Widget<&V::Icon>("Quality/Icon"),     Widget<&V::Count1>("Quality/Count1"),
            Widget<&V::Count2>("Quality/Count2"), Widget<&V::Count3>("Quality/Count3"),
            Widget<&V::PropName>("PropName"),     Widget<&V::PriceIcon>("Price/Icon"),
            Widget<&V::Price>("Price"),
        };
    }

    ItemVOPtr BoothProp;

    void SetBoothPropData(const NewItemPo& row, const ShelvesPrePropVO& listing);

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

protected:
    void Awake() override { Bind(); }
    void OnBound() override;
};
