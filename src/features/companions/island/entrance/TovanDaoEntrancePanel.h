#pragma once

#include <array>
#include <cstdint>

#include "features/companions/island/entrance/TovanDaoChamberDetail.h"
#include "features/companions/island/entrance/TovanDaoEnterData.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

class DynamicInfinityListRenderer;
class ItemCellView;
namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The island entrance: the list of chambers, the detail of the chosen one and its one action
// (practise, challenge, or nothing but the quest that unlocks it).
class TovanDaoEntrancePanel : public DeclaredView<TovanDaoEntrancePanel> {
public:
    static constexpr const char* kAssetName = "TovanDaoEntrancePanel";
    static constexpr const char* kPath = "UI/TovanDao/TovanDaoEntrancePanel";
    static constexpr int kRedPointFrames = 10;

    // The chamber the player chose to practise in, for the practice screen to show first; 0 none.
    // One for the process: the entrance and the ways-to-obtain window write it, the quest model's
    // reset clears it.
    static inline std::int32_t SelectRoomID = 0;

    host::Button* m_BtnClose = nullptr;
    host::Button* m_BtnGo = nullptr;
    host::Text* m_BtnGoText = nullptr;
    host::Image* m_BtnGoRedPoint = nullptr;
    host::Image* m_ShowImage = nullptr;
    host::Text* m_TitleName = nullptr;
    host::Text* m_ItemName = nullptr;
    host::Text* m_ItemDes = nullptr;
    host::Text* m_SkillName = nullptr;
    host::Text* m_SkillDes = nullptr;
    host::Image* m_SkillIcon = nullptr;
    host::Text* m_LockMsg = nullptr;
    // Found or made by BindParts.
    ItemCellView* m_ItemCell = nullptr;
    DynamicInfinityListRenderer* m_DL = nullptr;

    TovanDaoEnterType m_EnterType = TovanDaoEnterType::Go;
    // The action button may show the practice red point.
    bool bl_ShowRedState = false;

    static auto Widgets() {
        using V = TovanDaoEntrancePanel;
        return std::array{
            Widget<&V::m_BtnClose>("BtnClose"),    Widget<&V::m_BtnGo>("BtnGo"),
            Widget<&V::m_BtnGoText>("BtnGo/Text"), Widget<&V::m_BtnGoRedPoint>("BtnGo/redPoint"),
            Widget<&V::m_ShowImage>("ShowImage"),  Widget<&V::m_TitleName>("TitleName"),
            Widget<&V::m_ItemName>("ItemName"),    Widget<&V::m_ItemDes>("ItemDes"),
            Widget<&V::m_SkillName>("SkillName"),  Widget<&V::m_SkillDes>("SkillDes"),
            Widget<&V::m_SkillIcon>("SkillIcon"),  Widget<&V::m_LockMsg>("LockMsg"),
        };
    }

    // Finds or builds the list and the item cell; the first time, hides the picture and the red
    // point.
    void BindParts();
    TovanDaoChamberDetail Detail() const;

protected:
    void Update() override;

private:
    OnceGuard bound_;
};
