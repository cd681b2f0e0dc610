#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

// The social hub's frame: the title bar with its close button, the tab bar's node, the content
// area where the tab windows place themselves, the background and the input lock.
class SocialConnectionsView : public DeclaredView<SocialConnectionsView> {
public:
    static constexpr const char* kAssetName = "SocialConnectionsView";

    host::Image* m_titleNode = nullptr;
    host::Text* m_title = nullptr;
    host::Button* m_btnClose = nullptr;
    host::Image* m_tabNode = nullptr;
    host::Image* m_childViewNode = nullptr;
    host::Image* m_bg = nullptr;
    host::Image* m_lock = nullptr;

    static auto Widgets() {
        using V = SocialConnectionsView;
        return std::array{
            Widget<&V::m_titleNode>("Tittle"),
            Widget<&V::m_title>("Tittle/Text"),
            Widget<&V::m_btnClose>("Tittle/CommonTitle/BtnClose/Close"),
            Widget<&V::m_tabNode>("Tab"),
            Widget<&V::m_childViewNode>("SocialViewGroupNode"),
            Widget<&V::m_bg>("BackGround"),
            Widget<&V::m_lock>("Lock"),
        };
    }

    // The hub while one is open, through which the friend window finds the content area.
    static SocialConnectionsView* Instance() { return instance_.Get(); }

    std::function<void()> m_btnClickOnClose;
    std::function<void(host::GameObject* tab, std::int32_t index, bool selected)> m_actOnTabClick;
    std::shared_ptr<CommonWidgetData> m_cwd;

    // Binds the widgets, hides the lock and wires the close button; once per view.
    void Init();
    void ButtonClickOnClose();
    void Lock(bool isLock);
    bool Locked() const;

protected:
    void Awake() override;

private:
    static inline host::Handle<SocialConnectionsView> instance_;
    bool initialised_ = false;
};
