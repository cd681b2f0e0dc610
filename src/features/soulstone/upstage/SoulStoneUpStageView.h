#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;
namespace host {
class GameObject;
}  // namespace host

// The stage advance popup: the suits by rank on the left under their headers, the chosen suit's
// icon, stars and part slots with their points on the right, the seal item with its add, put-in and
// feed buttons, the seal list, the codex and assistant buttons and the help.
class SoulStoneUpStageView : public DeclaredView<SoulStoneUpStageView> {
public:
    static constexpr const char* kAssetName = "SoulStoneUpStageView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneUpStageView";
    static constexpr std::size_t kRanks = 3;
    static constexpr std::size_t kParts = 6;

    // One part slot: the name (child 0) and the points (child 1).
    struct Part {
        host::GameObject* root = nullptr;
        host::Text* name = nullptr;
        host::Text* points = nullptr;
    };

    host::Button* CloseBtn = nullptr;
    host::GameObject* LeftSuitParent = nullptr;
    std::array<host::Button*, kRanks> RankBtn{};
    std::array<host::GameObject*, kRanks> ArrowList{};
    host::GameObject* SuitCommponentBtn = nullptr;
    host::Button* SpriteBtn = nullptr;
    host::Image* SuitIcon = nullptr;
    std::array<host::GameObject*, 3> StarList{};
    std::array<host::GameObject*, 3> StarList2{};
    host::Button* OpenPokedxBtn = nullptr;
    host::GameObject* groupObject = nullptr;
    host::GridLayoutGroup* group = nullptr;
    std::array<Part, kParts> CommponentList{};
    host::GameObject* SoulIndiaObject = nullptr;
    ::ItemCellView* SoulIndiaBtn = nullptr;
    host::Button* AddSoulIndiaBtn = nullptr;
    host::Button* PutInBtn = nullptr;
    host::Button* AffixBtn = nullptr;
    host::Button* InfoBtn = nullptr;
    host::Button* CloseInfoBtn = nullptr;
    host::GameObject* InfoView = nullptr;
    host::Text* InfoText = nullptr;
    host::GameObject* SoulIndivListView = nullptr;
    host::Button* CloseSoulIndiaBtn = nullptr;
    host::Button* CloseSoulIndiaBtn1 = nullptr;
    host::GameObject* SoulIndivListParent = nullptr;
    host::GameObject* SoulIndivOperationItem = nullptr;
    host::GameObject* TipsRectObject = nullptr;
    host::RectTransform* TipsRect = nullptr;
    host::GameObject* LeftTip = nullptr;

    static auto Widgets() {
        using V = SoulStoneUpStageView;
        return std::array{
            Widget<&V::CloseBtn>("Bg/CloseBtn"),
            ObjectAt<&V::LeftSuitParent>("Bg/LeftScrollView/Viewport/Content"),
            ObjectAt<&V::SuitCommponentBtn>("Bg/SuitCommponentBtn"),
            Widget<&V::SpriteBtn>("Bg/SpriteBtn"),
            Widget<&V::SuitIcon>("Bg/SuitIcon"),
            Widget<&V::OpenPokedxBtn>("Bg/OpenPokedxBtn"),
            ObjectAt<&V::groupObject>("Bg/group"),
            ObjectAt<&V::SoulIndiaObject>("Bg/SoulIndiaBtn"),
            Widget<&V::AddSoulIndiaBtn>("Bg/AddSoulIndiaBtn"),
            Widget<&V::PutInBtn>("Bg/PutInBtn"),
            Widget<&V::AffixBtn>("Bg/AffixBtn"),
            Widget<&V::InfoBtn>("Bg/InfoBtn"),
            ObjectAt<&V::InfoView>("InfoView"),
            Widget<&V::CloseInfoBtn>("InfoView/CloseBtn"),
            Widget<&V::InfoText>("InfoView/InfoText"),
            ObjectAt<&V::SoulIndivListView>("SoulIndivListView"),
            Widget<&V::CloseSoulIndiaBtn>("SoulIndivListView/CloseBtn"),
            Widget<&V::CloseSoulIndiaBtn1>("SoulIndivListView/CloseBtn1"),
            ObjectAt<&V::SoulIndivListParent>("SoulIndivListView/Scroll View/Viewport/Content"),
            ObjectAt<&V::SoulIndivOperationItem>("SoulIndivListView/SoulIndivOperationItem"),
            ObjectAt<&V::TipsRectObject>("Bg/TipsRect"),
            ObjectAt<&V::LeftTip>("Bg/LeftTip"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The declared widgets, the rank headers with their arrows, the stars, the part slots and the
    // seal cell; the templates, the seal list and the help hidden.
    void BindParts();
};
