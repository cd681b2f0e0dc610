/*
 * Declares the peach panel's widgets as null pointers together with a table that ties each pointer
 * to its path under the view's root. The mediator fills the texts and switches the boxes and
 * buttons through these pointers.
 */
#pragma once

#include <array>

#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The peach garden's corner panel: the team and guide buttons, the monster and chest counts, the
// activity's name and line, the phase caption with its count-down and the player count.
class PeachRobberyView : public DeclaredView<PeachRobberyView> {
public:
    // Used both as the registration name and as the only entry of the asset list, so it must match
    // the asset.
    static constexpr const char* kAssetName = "PeachRobberyView";
    static constexpr const char* kPath = "UI/PeachRobbery/PeachRobberyView";

    // Both buttons are hidden when the battle phase begins.
    host::Button* btnTeam = nullptr;
    host::Button* btnRaiders = nullptr;
    // Both boxes are shown by startActivity; their count texts lie beneath them in the hierarchy.
    host::GameObject* boxMonster = nullptr;
    host::GameObject* boxChest = nullptr;
    host::Text* txtMonsterCount = nullptr;
    host::Text* txtChestCount = nullptr;
    host::Text* txtActivityName = nullptr;
    host::Text* txtLine = nullptr;
    // Caption of the running phase; txtCDTimeValue holds the time left in it.
    host::Text* txtCDTime = nullptr;
    host::Text* txtCDTimeValue = nullptr;
    host::Text* txtPlayerCount = nullptr;

    static auto Widgets() {
        using V = PeachRobberyView;
        // The array's type is deduced, so Widget and ObjectAt entries must share one type.
        // Renaming an object in the asset means changing its path here.
        return std::array{
            Widget<&V::btnTeam>("LeftInfo/BtnTeam"),
            Widget<&V::btnRaiders>("LeftInfo/BtnRaiders"),
            ObjectAt<&V::boxMonster>("LeftInfo/BoxMonster"),
            ObjectAt<&V::boxChest>("LeftInfo/BoxChest"),
            Widget<&V::txtMonsterCount>("LeftInfo/BoxMonster/TxtMonsterCount"),
            Widget<&V::txtChestCount>("LeftInfo/BoxChest/TxtChestCount"),
            Widget<&V::txtActivityName>("RightInfo/TxtActivityName"),
            Widget<&V::txtLine>("RightInfo/TxtLine"),
            Widget<&V::txtCDTime>("RightInfo/TxtCDTime"),
            Widget<&V::txtCDTimeValue>("RightInfo/TxtCDTimeValue"),
            Widget<&V::txtPlayerCount>("RightInfo/TxtPlayerCount"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
