#pragma once

#include <array>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The pop-up of a friend's wish: the level reached with the wisher's head, or the item obtained
// in its cell, the wish text, and the close, egg and flower buttons.
class FriendWishView : public DeclaredView<FriendWishView> {
public:
    static constexpr const char* kAssetName = "FriendWishView";

    host::Image* gb_headInfo = nullptr;
    host::Image* gb_itemInfo = nullptr;
    host::Image* img_head = nullptr;
    host::Text* txt_level = nullptr;
    host::GameObject* itemCellView = nullptr;
    host::Text* txt_itemName = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Button* btn_close = nullptr;
    host::Button* btn_jiDan = nullptr;
    host::Button* btn_xianHua = nullptr;
    host::Text* txt_jiDan = nullptr;
    host::Text* txt_xianHua = nullptr;

    static auto Widgets() {
        using V = FriendWishView;
        return std::array{
            Widget<&V::gb_headInfo>("gb_headInfo"),
            Widget<&V::gb_itemInfo>("gb_itemInfo"),
            Widget<&V::img_head>("gb_headInfo/img_head"),
            Widget<&V::txt_level>("gb_headInfo/txt_level"),
            Widget<&V::txt_itemName>("gb_itemInfo/txt_itemName"),
            Widget<&V::txt_prompt>("txt_prompt"),
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::btn_jiDan>("btn_jiDan"),
            Widget<&V::btn_xianHua>("btn_xianHua"),
            Widget<&V::txt_jiDan>("btn_jiDan/txt_jiDan"),
            Widget<&V::txt_xianHua>("btn_xianHua/txt_xianHua"),
        };
    }

    // The node the item cell sits on, made below the item group when first needed.
    host::GameObject& ItemCellNode();
};
