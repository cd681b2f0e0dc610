#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// A face-down card of the result: its 1-based place, set when the cards are bound.
class DragonResultButtonInfo : public host::Component {
public:
    std::int32_t index = 0;
    host::Handle<host::Button> btn_onClick;
    host::Handle<host::Image> img_btn;

    void Bind();
};

// The slot under a card: the member shown there, the own-pick and other-pick marks, the name.
class DragonResultInfo : public host::Component {
public:
    std::int64_t roleId = 0;
    host::Handle<host::GameObject> gb_self;
    host::Handle<host::GameObject> gb_other;
    host::Handle<host::Text> txt_name;

    void Bind();
};

// One drop row in a slot: the own-drop mark, the item's name line and its cell.
class DragonResultItemInfo : public host::Component {
public:
    host::Handle<host::Image> img_self;
    host::Handle<host::Text> txt_name;
    host::Handle<host::GameObject> itemCell;

    void Bind();
    // A new row like this one under the parent, made of the same parts.
    DragonResultItemInfo& CopyUnder(host::GameObject& parent) const;
};

// The dragon gate's result: a row of cards each member picks one of, the slots under them that
// show who picked and what dropped, the prompt of the card time and the leave button.
class DragonResultView : public DeclaredView<DragonResultView> {
public:
    static constexpr const char* kAssetName = "Dragon_win";
    // A team's largest size: without the asset's cards and slots, one of each per member.
    static constexpr int kDefaultCards = 5;

    std::vector<host::Handle<DragonResultButtonInfo>> btnList;
    host::GameObject* gb_reward = nullptr;
    std::vector<host::Handle<DragonResultInfo>> infoList;
    host::Handle<DragonResultItemInfo> itemInfo;
    host::GameObject* gb_prompt = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Button* btn_leave = nullptr;
    host::Text* txt_leave = nullptr;

    static auto Widgets() {
        using V = DragonResultView;
        return std::array{
            Widget<&V::txt_prompt>("gb_prompt/txt_prompt"),
            Widget<&V::btn_leave>("btn_leave"),
            Widget<&V::txt_leave>("btn_leave/txt_leave"),
        };
    }

    // Finds (or, without the asset's, makes) the cards, the slots and the drop row template.
    void BindParts();
};
