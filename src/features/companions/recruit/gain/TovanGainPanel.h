#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace host

// The gained-companion panel: the companion's model, name and quality mark over a turning circle.
class TovanGainPanel : public DeclaredView<TovanGainPanel> {
public:
    static constexpr const char* kAssetName = "TovanDaoGainPanel";
    static constexpr const char* kPath = "UI/TovanDao/TovanDaoGainPanel";

    host::RawImage* m_RImgModel = nullptr;
    host::Text* m_TovanName = nullptr;
    host::GameObject* m_GoEffect = nullptr;
    host::GameObject* m_GoCircle = nullptr;
    host::GameObject* m_GoCircle1 = nullptr;
    host::GameObject* m_GoCircle2 = nullptr;
    host::Button* m_BtnOK = nullptr;
    host::GameObject* m_GoAttribute = nullptr;
    // "PuTong", "ZhenGui", "XiYou", "JueShi": qualities 2 to 5.
    host::GameObject* m_GoPuTong = nullptr;
    host::GameObject* m_GoZhenGui = nullptr;
    host::GameObject* m_GoXiYou = nullptr;
    host::GameObject* m_GoJueShi = nullptr;
    host::Button* m_BtnHide = nullptr;
    // Run whenever the panel stops being active, however that came about.
    std::function<void()> OnDisableHandler;

    static auto Widgets() {
        using V = TovanGainPanel;
        return std::array{
            Widget<&V::m_RImgModel>("Root/imageUI/RImgModel"),
            Widget<&V::m_TovanName>("Root/imageUI/TovanName"),
            ObjectAt<&V::m_GoEffect>("Root/imageUI/Effect"),
            ObjectAt<&V::m_GoCircle>("Root/imageUI/Circle"),
            ObjectAt<&V::m_GoCircle1>("Root/imageUI/Circle/c1"),
            ObjectAt<&V::m_GoCircle2>("Root/imageUI/Circle/c2"),
            Widget<&V::m_BtnOK>("Root/imageUI/BtnOK"),
            ObjectAt<&V::m_GoAttribute>("Root/imageUI/Attribute"),
            ObjectAt<&V::m_GoPuTong>("Root/imageUI/Quality/PuTong"),
            ObjectAt<&V::m_GoZhenGui>("Root/imageUI/Quality/ZhenGui"),
            ObjectAt<&V::m_GoXiYou>("Root/imageUI/Quality/XiYou"),
            ObjectAt<&V::m_GoJueShi>("Root/imageUI/Quality/JueShi"),
            Widget<&V::m_BtnHide>("Root/imageUI/hide"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The first time, hides the attribute block, the OK button and the effect.
    void BindParts();
    // Hides every quality mark, then shows the one of qualities 2 to 5; none for another.
    void ShowQuality(int quality);
    // The name of the quality mark shown, empty for none.
    std::string_view ShownQuality() const;

protected:
    // The circle's halves turn a degree a frame, in opposite senses.
    void Update() override;
    void OnDisable() override;

private:
    std::array<host::GameObject*, 4> Marks() const {
        return {m_GoPuTong, m_GoZhenGui, m_GoXiYou, m_GoJueShi};
    }
    OnceGuard bound_;
};
