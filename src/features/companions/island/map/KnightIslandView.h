#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class Panel_Detail_KnightIsland;
class Panel_Main_KnightIsland;
class Panel_Serach_KnightIsland;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The island map window: the search, detail and main panels, and the comprehension, reward,
// record and message groups that it holds for the comprehension screen but does not use itself.
class KnightIslandView : public DeclaredView<KnightIslandView> {
public:
    static constexpr const char* kAssetName = "KnightIslandView";
    static constexpr const char* kPath = "UI/KnightIslandView/KnightIslandView";

    host::Button* Btn_Close = nullptr;
    host::Text* Text_Title = nullptr;
    // Found or made by BindParts.
    Panel_Serach_KnightIsland* Panel_Search = nullptr;
    host::GameObject* Panel_Detail = nullptr;
    Panel_Main_KnightIsland* Panel_Main = nullptr;
    host::GameObject* Panel_CanWu = nullptr;
    host::GameObject* Panel_Reward = nullptr;
    host::GameObject* Panel_Record = nullptr;
    host::GameObject* Panel_Message = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&KnightIslandView::Btn_Close>("Btn_Close"),
            Widget<&KnightIslandView::Text_Title>("Text_Title"),
        };
    }

    // Binds the widgets and the panels' components, once.
    void BindParts();
};
