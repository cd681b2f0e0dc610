#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
class TovanHeadItem;
class TovanSkillItem;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The companion window's devour tab: the current companion's head, its awakening skills, level,
// growth and two progress bars (now and with the picks), and the list of companions it may absorb.
class TovanDevourView : public DeclaredView<TovanDevourView> {
public:
    static constexpr const char* kAssetName = "TovanDevourView";
    static constexpr const char* kPath = "UI/TovanView/TovanDevourView";
    static constexpr std::size_t kSkillSlots = 4;

    host::GameObject* Content = nullptr;
    host::GameObject* headObject = nullptr;
    host::GameObject* SkillInfoList = nullptr;
    host::GameObject* SkillText = nullptr;
    host::Text* Level = nullptr;
    host::Text* GrowthRate = nullptr;
    host::Text* AwakenMax = nullptr;
    host::Image* Exp = nullptr;
    host::Image* ExpTemp = nullptr;
    host::GameObject* NoDevour = nullptr;
    host::Button* OneKeyAddBtn = nullptr;
    host::Button* DevourBtn = nullptr;
    host::Button* GoGetBtn = nullptr;

    // Found or made by BindParts.
    TovanHeadItem* tovanHeadItem = nullptr;
    DynamicInfinityListRenderer* candidateScrollList = nullptr;
    std::vector<TovanSkillItem*> skillCells;
    std::vector<host::Text*> skillTexts;

    static auto Widgets() {
        using V = TovanDevourView;
        return std::array{
            ObjectAt<&V::Content>("Content"),
            ObjectAt<&V::headObject>("Content/TovanHeadItem"),
            ObjectAt<&V::SkillInfoList>("Content/SkillInfoList"),
            ObjectAt<&V::SkillText>("Content/SkillText"),
            Widget<&V::Level>("Content/Level"),
            Widget<&V::GrowthRate>("Content/GrowthRate"),
            Widget<&V::AwakenMax>("Content/AwakenMax"),
            Widget<&V::Exp>("Content/Exp"),
            Widget<&V::ExpTemp>("Content/ExpTemp"),
            ObjectAt<&V::NoDevour>("Content/NoDevour"),
            Widget<&V::OneKeyAddBtn>("Content/OneKeyAddBtn"),
            Widget<&V::DevourBtn>("Content/DevourBtn"),
            Widget<&V::GoGetBtn>("Content/GoGetBtn"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The head, the candidate list and the skill cells with their texts, matched by index; a
    // layout without skill cells gets four.
    void BindParts();
};
