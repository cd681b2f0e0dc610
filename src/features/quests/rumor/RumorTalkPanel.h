#pragma once

#include <array>
#include <functional>

#include "features/quests/rumor/RumorTitleItem.h"
#include "features/quests/rumor/RumorWItem.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The rumour host's talk window: the host's portrait and line, the title cards of the active
// slots, a paid query button per slot, the count left, the host's departure and the paid refresh.
// Prices and buttons follow the balances in every frame.
class RumorTalkPanel : public DeclaredView<RumorTalkPanel> {
public:
    static constexpr const char* kAssetName = "RumorTalkPanel";
    static constexpr const char* kUIPath = "UI/NewTask/RumorTalkPanel";
    static constexpr const char* kRefreshEffect = "UI_CW_HZ";
    static constexpr std::size_t kSlots = 3;

    host::Button* m_BtnClose = nullptr;
    host::Button* m_BtnRefresh = nullptr;
    host::Text* m_TxtRefreshTs = nullptr;
    host::RawImage* m_RImgHead = nullptr;
    std::array<RumorTitleItem, kSlots> m_Titles;
    std::array<RumorWItem, kSlots> m_Ws;
    host::Text* m_TxtYb = nullptr;
    host::CanvasGroup* m_GoMsgContent = nullptr;
    host::Text* m_TxtMsg = nullptr;
    host::Text* m_TxtLeftCount = nullptr;
    std::function<void()> UpdateFun;
    host::CanvasGroup* m_GoEffectContainer = nullptr;
    bool HasEnouthGold = false;

    static auto Widgets() {
        using V = RumorTalkPanel;
        return std::array{Widget<&V::m_BtnClose>("m_BtnClose"),
                          Widget<&V::m_BtnRefresh>("m_BtnRefresh"),
                          Widget<&V::m_TxtRefreshTs>("m_TxtRefreshTs"),
                          Widget<&V::m_RImgHead>("m_RImgHead"),
                          Widget<&V::m_TxtYb>("m_BtnRefresh/m_TxtYb"),
                          Widget<&V::m_GoMsgContent>("m_GoMsgContent"),
                          Widget<&V::m_TxtMsg>("m_GoMsgContent/m_TxtMsg"),
                          Widget<&V::m_TxtLeftCount>("m_TxtLeftCount"),
                          Widget<&V::m_GoEffectContainer>("m_GoEffectContainer")};
    }

    // Binds the cards and the buttons (once).
    void BindSlots();
    void ShowEffect();
    // The refresh price and the buttons, as every frame does.
    void Refresh();

protected:
    void Update() override;

private:
    bool slotsBound_ = false;
};
