#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace host

// The recruiting call: the player's words, the characters left, the texts used before and the
// two channels to post to.
class TeamCallPanel : public DeclaredView<TeamCallPanel> {
public:
    static constexpr const char* kAssetName = "TeamCallPanel";
    static constexpr const char* kPath = "UI/TeamUI/TeamCallPanel";
    static constexpr const char* kCellPath = "UI/TeamUI/CallHistoryItem";

    // The kind of group the call is for.
    enum class Plat : std::int32_t { Team = 1, Corps = 2 };

    host::InputField* m_InputSpeak = nullptr;
    host::Text* m_TxtLeftWords = nullptr;
    host::Button* m_BtnClose = nullptr;
    host::Button* m_BtnHis = nullptr;
    host::Button* m_BtnTeamChannel = nullptr;
    host::Button* m_BtnBanghuiChannel = nullptr;
    host::Text* m_TxtTarget = nullptr;
    host::Text* m_TxtStatic = nullptr;
    // Found or made by BindParts.
    host::GameObject* m_GoHisListContainer = nullptr;
    DynamicInfinityListRenderer* m_DL = nullptr;
    host::Text* m_TxtTeamChannel = nullptr;

    static auto Widgets() {
        using V = TeamCallPanel;
        return std::array{
            Widget<&V::m_InputSpeak>("BG/InputSpeak"),
            Widget<&V::m_TxtLeftWords>("BG/TxtLeftWords"),
            Widget<&V::m_BtnClose>("BG/BtnClose"),
            Widget<&V::m_BtnHis>("BG/BtnHis"),
            Widget<&V::m_BtnTeamChannel>("BG/BtnTeamChannel"),
            Widget<&V::m_BtnBanghuiChannel>("BG/BtnBanghuiChannel"),
            Widget<&V::m_TxtTarget>("BG/TxtTarget"),
            Widget<&V::m_TxtStatic>("BG/TxtStatic"),
        };
    }

    void BindParts();
};
