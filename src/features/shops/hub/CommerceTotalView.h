#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The trade hub: a strip of six page tabs, the close button, the title and the six page slots,
// each empty until its page is loaded. A chosen tab shows its page's slot, hides the others and
// tells the mediator through Action_Int.
class CommerceTotalView : public DeclaredView<CommerceTotalView> {
public:
    static constexpr const char* kAssetName = "CommerceView";
    static constexpr const char* kPath = "UI/CommerceView/CommerceView";
    static constexpr std::size_t kPages = 6;

    host::Button* Btn_Close = nullptr;
    host::Text* Text_Title = nullptr;
    host::Image* tabNode = nullptr;
    std::array<host::Handle<host::GameObject>, kPages> List_Panel{};
    std::shared_ptr<CommonWidgetData> cwd;
    std::function<void(std::int32_t)> Action_Int;
    // The tabs of pages 0 to 4; the VIP tab is not among them.
    std::vector<host::Handle<host::GameObject>> GoTabBtns;

    static auto Widgets() {
        using V = CommerceTotalView;
        return std::array{
            Widget<&V::Btn_Close>("Btn_Close"),
            Widget<&V::Text_Title>("Text_Title"),
            Widget<&V::tabNode>("tabNode"),
        };
    }

    // Builds the tab strip under tabNode, once.
    void CreateTabs();
    // The tab handler: shows the chosen page's slot only, then runs Action_Int.
    void OnTab(std::int32_t index, bool selected);

protected:
    void Start() override;
};
