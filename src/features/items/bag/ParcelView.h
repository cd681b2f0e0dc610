#pragma once

#include <array>
#include <functional>

#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;

// The bag page: four pack tabs, the bag grid with its capacity, the sort and sell-or-decompose
// buttons, and the details panel of the chosen record with its use and equip buttons.
class ParcelView : public DeclaredView<ParcelView> {
public:
    static constexpr const char* kAssetName = "ParcelView";
    static constexpr std::int32_t kColumns = 5;

    host::ToggleGroup* titleGroup = nullptr;
    std::array<host::Toggle*, 4> tabs{};
    std::array<host::Text*, 4> tabTexts{};
    host::Button* arrangementBtn = nullptr;
    host::Button* sellOrDecomposeBtn = nullptr;
    host::CanvasGroup* scrollObject = nullptr;
    host::CanvasGroup* scrollContent = nullptr;
    host::Text* parcelCapacity = nullptr;
    host::CanvasGroup* explain = nullptr;
    host::CanvasGroup* sellOrDecomposeView = nullptr;

    // The details panel.
    host::Image* qualityBg = nullptr;
    host::CanvasGroup* cellObject = nullptr;
    host::Text* name = nullptr;
    host::Text* level = nullptr;
    host::Text* type = nullptr;
    host::Text* career = nullptr;
    host::ScrollRect* popInfoView = nullptr;
    host::CanvasGroup* content = nullptr;
    host::Text* popInfoBase = nullptr;
    host::Image* recastImg = nullptr;
    host::Text* popInfoRecast = nullptr;
    host::Image* inscriptionImg = nullptr;
    host::Text* popInfoInscription = nullptr;
    host::Text* effectInscription = nullptr;
    host::Image* suitImg = nullptr;
    host::Text* popInfoSuit = nullptr;
    host::Image* priceImg = nullptr;
    host::Text* priceCaption = nullptr;
    host::Image* priceIcon = nullptr;
    host::Text* priceValue = nullptr;
    host::Text* stallInfo = nullptr;
    host::Button* btnUser = nullptr;
    host::Text* userText = nullptr;
    host::Button* btnEquip = nullptr;
    host::Text* equipText = nullptr;
    // Parent of the more button and the secondary action buttons.
    host::CanvasGroup* propBtnParent = nullptr;

    // Run at the end of the frame in which the view became active again.
    std::function<void()> onEnableAction;

    static auto Widgets() {
        using V = ParcelView;
        return std::array{
            Widget<&V::titleGroup>("TitleGroup"),
            Widget<&V::arrangementBtn>("ArrangementBtn"),
            Widget<&V::sellOrDecomposeBtn>("SellOrDecomposeBtn"),
            Widget<&V::scrollObject>("BagItemScroll View"),
            Widget<&V::scrollContent>("BagItemScroll View/Content"),
            Widget<&V::parcelCapacity>("ParcelCapacity"),
            Widget<&V::explain>("Explain"),
            Widget<&V::sellOrDecomposeView>("SellOrDecomposeView"),
            Widget<&V::qualityBg>("Explain/qualityBg"),
            Widget<&V::cellObject>("Explain/qualityBg/ItemCellView"),
            Widget<&V::name>("Explain/qualityBg/Name"),
            Widget<&V::level>("Explain/qualityBg/Level"),
            Widget<&V::type>("Explain/qualityBg/Type"),
            Widget<&V::career>("Explain/qualityBg/Career"),
            Widget<&V::popInfoView>("Explain/PopinfoView"),
            Widget<&V::content>("Explain/PopinfoView/Viewport/Content"),
            Widget<&V::popInfoBase>("Explain/PopinfoView/Viewport/Content/popInfoBase"),
            Widget<&V::recastImg>("Explain/PopinfoView/Viewport/Content/RecastImg"),
            Widget<&V::popInfoRecast>("Explain/PopinfoView/Viewport/Content/popInfoRecast"),
            Widget<&V::inscriptionImg>("Explain/PopinfoView/Viewport/Content/InscriptionImg"),
            Widget<&V::popInfoInscription>("Explain/PopinfoView/Viewport/Content/popInfoInscription"),
            Widget<&V::effectInscription>("Explain/PopinfoView/Viewport/Content/effectInscription"),
            Widget<&V::suitImg>("Explain/PopinfoView/Viewport/Content/SuitImg"),
            Widget<&V::popInfoSuit>("Explain/PopinfoView/Viewport/Content/popInfoSuit"),
            Widget<&V::priceImg>("Explain/PopinfoView/Viewport/Content/PriceImg"),
            Widget<&V::priceCaption>("Explain/PopinfoView/Viewport/Content/Text"),
            Widget<&V::priceValue>("Explain/PopinfoView/Viewport/Content/Text/Text"),
            Widget<&V::stallInfo>("Explain/PopinfoView/Viewport/Content/StallInfo"),
            Widget<&V::btnUser>("Explain/BtnRight_User"),
            Widget<&V::userText>("Explain/UserText"),
            Widget<&V::btnEquip>("Explain/BtnRight_Equip"),
            Widget<&V::equipText>("Explain/EquipText"),
            Widget<&V::propBtnParent>("Explain/Scroll View/Viewport"),
        };
    }

    // The tabs in filter order, the grid and the panel's item cell; once per view.
    void InitView();
    host::LoopScrollRect* Grid() const { return grid_.Get(); }
    ItemCellView* Cell() const { return cell_.Get(); }
    bool IsShown() const;
    // One action button of the details panel from its template, not yet placed: a button on its
    // root, its caption "Text" and its arrow "Image" (hidden).
    static host::GameObject& MakePropButton();
    // Stacks the action buttons in a column where no layout of the art does.
    void PlacePropButtons();

    void OnEnable() override;

private:
    host::Task EnableAtFrameEnd();
    void StandBelowTheCurrencyBar();

    bool initialised_ = false;
    // Built without the screen's art: the view lays out what the art would.
    bool bare_ = false;
    host::Handle<host::LoopScrollRect> grid_;
    host::Handle<ItemCellView> cell_;
};
