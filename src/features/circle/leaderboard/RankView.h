/*
 * Holds the typed pointers through which other code reaches the parts of the leaderboard screen.
 * They are filled in two stages: the table in Widgets() covers the parts with a fixed path, and
 * BindParts() adds those that come from another widget or carry a number in their name. Until both
 * stages have run the pointers are null. The widget types are forward declared, since pointers
 * alone need no full definition.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The leaderboard screen: the tab list of groups and boards, the filter strip, the podium of the
// first three, the column titles, the rows, the player's own place and score, and the help.
class RankView : public DeclaredView<RankView> {
public:
    static constexpr const char* kAssetName = "RankView";
    // Sizes the podium array and so sets how many numbered sets BindParts looks up: with 3 it asks
    // for HeadBg1 to HeadBg3. Raising it needs matching objects in the screen.
    static constexpr int kPodium = 3;

    // One podium slot.
    struct Slot {
        host::Button* HeadBg = nullptr;
        host::Image* HeadIcon = nullptr;
        host::Image* Camp = nullptr;
        host::Image* RoleLevelBg = nullptr;
        host::Text* RoleLevelText = nullptr;
        host::Text* RoleName = nullptr;
        host::Text* RoleSore = nullptr;
        host::Image* RankBg = nullptr;
        host::Image* RankIcon = nullptr;
    };

    host::Text* Titlename = nullptr;
    host::Button* CloseBtn = nullptr;
    // The object that carries RankFilterGroup, taken from that widget in BindParts and therefore
    // not listed in Widgets().
    host::GameObject* RankFilterParent = nullptr;
    host::ToggleGroup* RankFilterGroup = nullptr;
    host::GameObject* TabLevelParent = nullptr;
    host::ToggleGroup* TabLevel1Group = nullptr;
    host::ToggleGroup* TabLevel2Group = nullptr;
    // Entry n is the object named "RankListTitle" followed by n + 1; BindParts fills it.
    std::array<host::Text*, 5> RankListTitle{};
    host::Image* AdditionalIcon1 = nullptr;
    host::Text* AdditionalInfo1 = nullptr;
    host::Image* AdditionalIcon2 = nullptr;
    host::Text* AdditionalInfo2 = nullptr;
    host::Button* Info = nullptr;
    host::Button* RankInfoBtn = nullptr;
    host::Text* RankInfoText = nullptr;
    host::GameObject* RankListParent = nullptr;
    // From here to RankListItem the pointers are templates under "Templates/", which BindParts
    // switches off.
    host::Toggle* TabLevel1 = nullptr;
    host::Toggle* TabLevel2 = nullptr;
    host::Toggle* RankFilterItemArrowLeft = nullptr;
    host::Toggle* RankFilterItemMid = nullptr;
    host::Toggle* RankFilterItemArrowRight = nullptr;
    host::Button* RankListItem = nullptr;
    // Slot k + 1 of the podium.
    std::array<Slot, kPodium> podium;

    static auto Widgets() {
        using V = RankView;
        // The array's type and length are deduced from its entries, so a new widget needs just one
        // more line here.
        return std::array{
            Widget<&V::Titlename>("Titlename"),
            Widget<&V::CloseBtn>("CloseBtn"),
            Widget<&V::RankFilterGroup>("RankFilterParent"),
            Widget<&V::TabLevel1Group>("TabLevel1Group"),
            Widget<&V::TabLevel2Group>("TabLevel2Group"),
            Widget<&V::AdditionalIcon1>("AdditionalIcon1"),
            Widget<&V::AdditionalInfo1>("AdditionalInfo1"),
            Widget<&V::AdditionalIcon2>("AdditionalIcon2"),
            Widget<&V::AdditionalInfo2>("AdditionalInfo2"),
            Widget<&V::Info>("Info"),
            Widget<&V::RankInfoBtn>("RankInfoBtn"),
            Widget<&V::RankInfoText>("RankInfoBtn/RankInfoText"),
            Widget<&V::TabLevel1>("Templates/TabLevel1"),
            Widget<&V::TabLevel2>("Templates/TabLevel2"),
            Widget<&V::RankFilterItemArrowLeft>("Templates/RankFilterItemArrowLeft"),
            Widget<&V::RankFilterItemMid>("Templates/RankFilterItemMid"),
            Widget<&V::RankFilterItemArrowRight>("Templates/RankFilterItemArrowRight"),
            Widget<&V::RankListItem>("Templates/RankListItem"),
        };
    }

    // Binds the containers, the column titles and the podium, and keeps the templates hidden;
    // once.
    void BindParts();

private:
    // Set by the first BindParts, so a later call does not look the numbered parts up or hide the
    // templates again.
    bool partsBound_ = false;
};
