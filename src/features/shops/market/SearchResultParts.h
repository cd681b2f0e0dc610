#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}
struct NewItemPo;

// One item of the market's search panel: a toggle with the quality frame, icon, not-wearable
// mark and the name in its quality's colour. Turning it on reports the item.
class SearchResultParts : public DeclaredCell<SearchResultParts> {
public:
    static constexpr const char* kType = "SearchResultParts";

    host::Toggle* toggle = nullptr;
    host::Image* QualityImage = nullptr;
    host::Image* Icon = nullptr;
    host::GameObject* UnEquip = nullptr;
    host::Text* NameText = nullptr;

    static auto Widgets() {
        using V = SearchResultParts;
        return std::array{
            Widget<&V::toggle>(""),           Widget<&V::QualityImage>("Quality"),
            Widget<&V::Icon>("Quality/Icon"), ObjectAt<&V::UnEquip>("Quality/UnEquip"),
            Widget<&V::NameText>("Text"),
        };
    }

    std::int32_t itemId = 0;
    std::function<void(std::int32_t itemId)> chooseSearchProp;

    void SetProp(const NewItemPo& row, bool unwearable);

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

protected:
    void Awake() override { Bind(); }
    void OnBound() override;
};
