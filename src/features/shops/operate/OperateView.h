#pragma once

#include <array>
#include <functional>
#include <string>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
class NetImage;
namespace host {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace host

// The operations events window: the events in a menu, and for the one chosen its banner, two
// description lines, the countdown and the reward rows.
class OperateView : public DeclaredView<OperateView> {
public:
    static constexpr const char* kAssetName = "OperateView";
    static constexpr const char* kPath = "UI/OperateView/OperateView";
    static constexpr const char* kMenuCellPath = "UI/OperateView/OperateItem";
    static constexpr const char* kRowCellPath = "UI/OperateView/OperatePageItem";

    host::Button* m_BtnClose = nullptr;
    host::Button* btnCharge = nullptr;
    host::RawImage* m_Banner = nullptr;
    host::Text* m_DesText = nullptr;
    host::Text* m_DesText1 = nullptr;
    host::Text* m_DesText2 = nullptr;
    host::GameObject* operatePageItem = nullptr;
    host::GameObject* operatePageItemExchange = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* m_Dl = nullptr;
    DynamicInfinityListRenderer* m_PageList = nullptr;

    // Run every frame while the screen lives (the mediator's countdown).
    std::function<void()> onFrame;

    static auto Widgets() {
        using V = OperateView;
        return std::array{
            Widget<&V::m_BtnClose>("m_BtnClose"), Widget<&V::btnCharge>("btnCharge"),
            Widget<&V::m_Banner>("m_Banner"),     Widget<&V::m_DesText>("m_DesText"),
            Widget<&V::m_DesText1>("m_DesText1"), Widget<&V::m_DesText2>("m_DesText2"),
        };
    }

    void BindParts();

    // Hides the banner and fetches the picture at the address, dropping the download before it;
    // the banner shows once a picture arrived whole.
    void LoadBanner(const std::string& url);
    bool BannerShown() const;

protected:
    void Update() override;

private:
    host::Handle<NetImage> download_;
};
