#pragma once

#include <array>
#include <functional>

#include "features/companions/recruit/scripture/NeedItem.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace host

// The scripture panel: a level's picture, title, battle-power figure, career radar and five
// attribute bonuses, its three conditions and two materials, paging, the opened mark or the open
// button, 24 page dots and the red point.
class TovanZJPanel : public DeclaredView<TovanZJPanel> {
public:
    static constexpr const char* kAssetName = "TovanZJPanel";
    static constexpr const char* kPath = "UI/TovanDao/TovanZJPanel";
    static constexpr int kAttributes = 5;
    static constexpr int kDots = 24;
    static constexpr int kMaterials = 2;
    // The red point is checked on every frame whose number is a multiple of this.
    static constexpr long long kRedPointFrames = 50;

    host::Image* m_RawImg = nullptr;
    host::Image* m_ImgTitleLeft = nullptr;
    host::Text* m_TxtFightValue = nullptr;
    host::Image* m_ImgRader = nullptr;
    host::Text* m_Condi1 = nullptr;
    host::Text* m_Condi2 = nullptr;
    host::Text* m_Condi3 = nullptr;
    host::Button* m_BtnLeft = nullptr;
    host::Button* m_BtnRight = nullptr;
    host::Button* m_BtnConfirm = nullptr;
    host::Button* m_BtnClose = nullptr;
    // Holders without a look of their own.
    host::CanvasGroup* m_GoOpened = nullptr;
    host::CanvasGroup* m_HLayout = nullptr;
    host::CanvasGroup* m_GoEffectContainer = nullptr;
    host::CanvasGroup* m_GoRedPoint = nullptr;
    // Found or made by BindParts: each bonus's "name" and "value", the dots "dot (k)", the materials.
    std::array<host::Text*, kAttributes> m_AttNames{};
    std::array<host::Text*, kAttributes> m_AttValues{};
    std::array<host::Image*, kDots> m_Dots{};
    std::array<NeedItem*, kMaterials> m_NeedItems{};

    static auto Widgets() {
        using V = TovanZJPanel;
        return std::array{
            Widget<&V::m_RawImg>("m_RawImg"),
            Widget<&V::m_ImgTitleLeft>("m_ImgTitleLeft"),
            Widget<&V::m_TxtFightValue>("m_TxtFightValue"),
            Widget<&V::m_ImgRader>("m_ImgRader"),
            Widget<&V::m_Condi1>("m_Condi1"),
            Widget<&V::m_Condi2>("m_Condi2"),
            Widget<&V::m_Condi3>("m_Condi3"),
            Widget<&V::m_BtnLeft>("m_BtnLeft"),
            Widget<&V::m_BtnRight>("m_BtnRight"),
            Widget<&V::m_BtnConfirm>("m_BtnConfirm"),
            Widget<&V::m_BtnClose>("m_BtnClose"),
            Widget<&V::m_GoOpened>("m_GoOpened"),
            Widget<&V::m_HLayout>("m_HLayout"),
            Widget<&V::m_GoEffectContainer>("m_GoEffectContainer"),
            Widget<&V::m_GoRedPoint>("m_GoRedPoint"),
        };
    }

    // Finds or builds the bonuses, dots and material cells; the first time, hides the red point.
    void BindParts();
    // The red point's answer, asked on every 50th frame.
    std::function<bool()> redPoint;

protected:
    void Update() override;

private:
    OnceGuard bound_;
};
