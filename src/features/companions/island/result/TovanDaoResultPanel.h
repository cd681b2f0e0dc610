#pragma once

#include <array>

#include "features/companions/island/entrance/TovanDaoChamberDetail.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

class ItemCellView;
namespace host {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace host

// The celebration of a newly unlocked chamber: its activation effect, the title effect, then the
// chamber detail as the island entrance shows it, with an OK button.
class TovanDaoResultPanel : public DeclaredView<TovanDaoResultPanel> {
public:
    static constexpr const char* kAssetName = "TovanDaoResultPanel";
    static constexpr const char* kPath = "UI/TovanDao/TovanDaoResultPanel";

    // Holders without a look of their own.
    host::CanvasGroup* m_GoRoot = nullptr;
    host::CanvasGroup* m_GoEffect = nullptr;
    host::CanvasGroup* m_GoTitleEffectContainer = nullptr;
    host::Image* m_ShowImage = nullptr;
    host::Text* m_TitleName = nullptr;
    host::Text* m_ItemName = nullptr;
    host::Text* m_ItemDes = nullptr;
    host::Text* m_SkillName = nullptr;
    host::Text* m_SkillDes = nullptr;
    host::Image* m_SkillIcon = nullptr;
    host::Button* m_BtnOK = nullptr;
    // Found or made by BindParts.
    ItemCellView* m_ItemCell = nullptr;

    static auto Widgets() {
        using V = TovanDaoResultPanel;
        return std::array{
            Widget<&V::m_GoRoot>("Root"),
            Widget<&V::m_GoEffect>("Effect"),
            Widget<&V::m_GoTitleEffectContainer>("Root/TitleEffect"),
            Widget<&V::m_ShowImage>("Root/ShowImage"),
            Widget<&V::m_TitleName>("Root/TitleName"),
            Widget<&V::m_ItemName>("Root/ItemName"),
            Widget<&V::m_ItemDes>("Root/ItemDes"),
            Widget<&V::m_SkillName>("Root/SkillName"),
            Widget<&V::m_SkillDes>("Root/SkillDes"),
            Widget<&V::m_SkillIcon>("Root/SkillIcon"),
            Widget<&V::m_BtnOK>("BtnOK"),
        };
    }

    // Finds or builds the item cell; the first time, hides the picture.
    void BindParts();
    TovanDaoChamberDetail Detail() const;

private:
    OnceGuard bound_;
};
