#pragma once

#include <array>
#include <cstddef>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace host

// The task window: the list of accepted tasks, the selected task's name, description and reward
// items, and the go, give-up and close buttons.
class NewTaskPanel : public DeclaredView<NewTaskPanel> {
public:
    static constexpr const char* kAssetName = "NewTaskPanel";
    static constexpr const char* kUIPath = "UI/NewTask/NewTaskPanel";
    static constexpr const char* kCellPath = "UI/NewTask/ActiveTaskItemRenderer";
    static constexpr const char* kVoiceFolder = "Assets/Kelvast/Audio/Voice/";
    static constexpr const char* kVoiceClip = "npc_cunzhang_01";
    // Without a layout the reward area holds this many cells.
    static constexpr std::size_t kRewardCells = 5;

    DynamicInfinityListRenderer* m_DynList = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtDesc = nullptr;
    host::Image* m_GoRewardContainer = nullptr;
    // The reward cells in order; each is drawn as an item cell.
    std::array<host::GameObject*, kRewardCells> m_ItemCells{};
    host::Button* m_BtnGo = nullptr;
    host::Button* m_BtnCancel = nullptr;
    host::Button* m_BtnClose = nullptr;
    host::Toggle* m_Toggle = nullptr;

    static auto Widgets() {
        using V = NewTaskPanel;
        return std::array{
            Widget<&V::m_TxtName>("m_TxtName"),
            Widget<&V::m_TxtDesc>("m_TxtDesc"),
            Widget<&V::m_GoRewardContainer>("m_GoRewardContainer"),
            Widget<&V::m_BtnGo>("m_BtnGo"),
            Widget<&V::m_BtnCancel>("m_BtnCancel"),
            Widget<&V::m_BtnClose>("m_BtnClose"),
            Widget<&V::m_Toggle>("m_Toggle"),
        };
    }

    // Finds or builds the list and the reward cells; once per view.
    void BindParts();
    // For the screen template to call: one NPC voice plays where the scene has a place for them.
    void PlayNpcVoice();
};
