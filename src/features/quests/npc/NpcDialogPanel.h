#pragma once

#include <array>
#include <vector>

#include "features/quests/OpenNpcDialogVO.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class ActivityMenuItem;
class NpcDialogShowImpl;

// The NPC dialog screen: the line area with the speaker side, the tap area, the skip button, the
// black backdrop of cutscene lines and the menu cell.
class NpcDialogPanel : public DeclaredView<NpcDialogPanel> {
public:
    static constexpr const char* kAssetName = "NpcDialogPanel";
    static constexpr const char* kUIPath = "UI/NpcDialog/NpcDialogPanel";
    static constexpr std::size_t kMenuButtons = 8;

    host::CanvasGroup* m_GoContainer = nullptr;
    host::CanvasGroup* m_GoLeft = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtInfo = nullptr;
    host::RawImage* m_NpcPos = nullptr;
    host::Button* m_GoNextClick = nullptr;
    host::Button* m_GoBtnSkip = nullptr;
    host::Image* m_GoBlackMask = nullptr;
    host::CanvasGroup* m_ActivityMenuRoot = nullptr;
    host::Handle<ActivityMenuItem> m_ActivityMenu;
    host::Handle<NpcDialogShowImpl> m_ShowImpl;
    // Automatic advance allowed.
    bool repeatDialog = true;

    static auto Widgets() {
        using V = NpcDialogPanel;
        return std::array{
            Widget<&V::m_GoContainer>("Container"),
            Widget<&V::m_GoLeft>("Container/Left"),
            Widget<&V::m_TxtName>("Container/Left/TxtName"),
            Widget<&V::m_TxtInfo>("Container/Left/TxtInfo"),
            Widget<&V::m_NpcPos>("Container/Left/NpcPos"),
            Widget<&V::m_GoNextClick>("Container/NextClick"),
            Widget<&V::m_GoBtnSkip>("BtnSkip"),
            Widget<&V::m_GoBlackMask>("BlackMask"),
            Widget<&V::m_ActivityMenuRoot>("ActivityMenu"),
        };
    }

    // Builds the speaker side and the menu cell once the widgets are bound; hides the menu and the
    // backdrop.
    void Prepare();
    // Shows the speaker side and gives its drawer.
    NpcDialogShowImpl* GetShowImpl();
    // Shows the menu with the entries; an empty list does nothing.
    void SetMenuButtonInfo(std::vector<OpenNpcDialogVO::ClickAction> actions);
    // Hides the portrait, stops automatic advance and the once-a-second closer, and hides the
    // screen for good.
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Task RepeatClosingFun();
    bool prepared_ = false;
    host::Coroutine closer_;
};
