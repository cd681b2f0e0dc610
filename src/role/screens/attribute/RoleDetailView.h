#pragma once

#include <array>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

namespace host {
class GameObject;
}

// The popup listing every attribute by name and value, with the battle power and the total
// battle power at value positions 47 and 48. Position i of either list stands for attribute i.
class RoleDetailView : public DeclaredView<RoleDetailView> {
public:
    static constexpr const char* kAssetName = "RoleDetailAttributeTemplate";
    static constexpr const char* kValuePath =
        "Bg/ContentScrollView/Viewport/Content/Attributes/AttributesValue";
    static constexpr const char* kTitlePath =
        "Bg/ContentScrollView/Viewport/Content/Attributes/AttributesTitle";

    host::Button* maskBtn = nullptr;
    host::Button* closeBtn = nullptr;
    // Each list: its node, then its active descendants depth first, taken once when built.
    std::vector<host::GameObject*> attriValueChildTansArray;
    std::vector<host::GameObject*> attriTitleChildTansArray;
    std::array<host::Text*, 5> baseTitleTxts{};
    std::array<host::Text*, 5> baseValueTxts{};

    static auto Widgets() {
        return std::array{
            Widget<&RoleDetailView::maskBtn>("MaskBg"),
            Widget<&RoleDetailView::closeBtn>("Bg/CommonTitle/BtnClose/Close"),
        };
    }

    void BindChildren();
    // The text of list entry i (0 is the list's node); nullptr past the list's end or where the
    // entry has no text.
    static host::Text* Entry(const std::vector<host::GameObject*>& list, std::size_t i);

private:
    OnceGuard bound_;
};
