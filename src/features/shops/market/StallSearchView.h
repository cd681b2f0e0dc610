#pragma once

#include <array>
#include <string_view>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The market window's search child: the name field, the two tabs of searched items (the server's
// recent searches and the player's own) over one list of results, and the result cell template.
class StallSearchView : public DeclaredView<StallSearchView> {
public:
    static constexpr const char* kAssetName = "StallSearchView";

    host::Text* LocalizationTitle = nullptr;
    host::Text* LocalizationName = nullptr;
    host::Text* LocalizationLatelySearch = nullptr;
    host::Text* LocalizationMySearch = nullptr;
    host::InputField* input = nullptr;
    host::Button* LatelySearch = nullptr;
    host::Button* MySearch = nullptr;
    host::GameObject* SearchParent = nullptr;
    host::ToggleGroup* SearchGroup = nullptr;
    host::Button* CloseBtn = nullptr;
    host::GameObject* SearchResultParts = nullptr;

    static auto Widgets() {
        using V = StallSearchView;
        // A tab's chosen mark is its first grandchild; the default tabs build one first.
        return std::array{
            Widget<&V::LocalizationTitle>("Bg/Title"),
            Widget<&V::LocalizationName>("Bg/SearchInput/Text"),
            Widget<&V::input>("Bg/SearchInput/InputField"),
            Widget<&V::LatelySearch>("Bg/SearchHistory/SearchTab/LatelySearch"),
            Widget<&V::MySearch>("Bg/SearchHistory/SearchTab/MySearch"),
            ObjectAt<&V::latelyMark_>("Bg/SearchHistory/SearchTab/LatelySearch/Choose/Mark"),
            ObjectAt<&V::myMark_>("Bg/SearchHistory/SearchTab/MySearch/Choose/Mark"),
            Widget<&V::LocalizationLatelySearch>("Bg/SearchHistory/SearchTab/LatelySearch/Label"),
            Widget<&V::LocalizationMySearch>("Bg/SearchHistory/SearchTab/MySearch/Label"),
            ObjectAt<&V::SearchParent>("Bg/SearchHistory/Scroll View/Viewport/Content"),
            Widget<&V::SearchGroup>("Bg/SearchHistory/Scroll View/Viewport/Content"),
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            ObjectAt<&V::SearchResultParts>("Bg/SearchResultParts"),
        };
    }

    // The chosen mark of a tab: the first child of its first child; none when it has no such.
    static host::GameObject* Mark(host::Button* tab);

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

private:
    host::GameObject* latelyMark_ = nullptr;
    host::GameObject* myMark_ = nullptr;
};
