#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "core/records/ItemVO.h"
#include "features/items/widgets/PropTipContentHandler.h"
#include "host/scene/Task.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Mask;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
class VerticalLayoutGroup;
}  // namespace host

// The item tip: one floating panel for the whole client that describes what the player tapped
// (an item, a currency, an equipment piece, a soul stone, a skill, a buff). Its right pane shows
// the thing, its left pane the worn record compared with it; a content handler chosen by the
// kind of thing writes both. The tip only loads, places, sizes and closes the panel, and keeps it
// on a layer the UI camera does not draw until its size and place are final.
class PropTip : public DeclaredView<PropTip> {
public:
    static constexpr const char* kAssetName = "PropTip";
    static constexpr const char* kPath = "UI/PropTip/PropTip";
    static constexpr float VIEW_PORT_MAX_HEIGHT = 350;
    static constexpr float TIP_INIT_HEIGHT = 110;
    static constexpr float TIP_BUTTON_HEIGHT = 50;
    // The layer the tip is built on, which the UI camera leaves out, and the one it is shown on.
    static constexpr const char* kBuildingLayer = "UI Invisible";
    static constexpr const char* kShownLayer = "UI";
    static constexpr int kBuildingLayerIndex = 30;

    using ExtContentAction = std::function<void(host::Transform& extBtn)>;

    // Opens the tip for the thing; `tipPosPreset` is an anchor rectangle of the caller, or none;
    // `comparedItemVO` the worn record to compare with, or none. A kind the tip has no content
    // for (an item id without a row, an item type outside 1 to 4) opens nothing.
    static void Show(const PropTipData& obj, host::RectTransform* tipPosPreset = nullptr,
                     const ItemVO* comparedItemVO = nullptr);
    static void Hide();
    // True when a tip view exists and is active in the scene.
    static bool IsActivated();
    // Fills the right pane's extra-button area of every tip opened until the next Hide.
    static void SetExtContentAction(ExtContentAction action);
    // The loaded tip view and the handler that filled it last, or none.
    static PropTip* Instance();
    static PropTipContentHandler* CurrentContentHandler();
    // Whether the UI camera draws the tip now (its size and place are final).
    static bool IsShown();
    // The layer the tip builds on exists and the UI camera leaves it out.
    static void DefineBuildingLayer();
    static void ResetForTests();

    // Closes the tip when the screen point lies outside both panes.
    void PointerPressedOverPropTip(const glm::vec2& screenPoint);
    // Waits for the layouts to measure the new content, sizes and places the panes, then shows
    // the tip one frame end later.
    host::Task SetTipHeightAfterEndOfCurrentFrame();

    std::optional<ItemVO> comparedItemVo;

    host::ScrollRect* scrollRectRight = nullptr;
    host::Image* imgMaskRight = nullptr;
    host::Mask* maskRight = nullptr;
    host::Image* imgRightPropQualityBG = nullptr;
    host::Image* imgRightPropQualityIcon = nullptr;
    host::Image* iconRight = nullptr;
    host::Image* imgSkillEquipedRight = nullptr;
    host::Text* txtPropNameRight = nullptr;
    host::Text* txtPropDescLine02Right = nullptr;
    host::Text* txtPropDescLine03Right = nullptr;
    host::ScrollRect* scrollRectLeft = nullptr;
    host::Image* imgMaskLeft = nullptr;
    host::Mask* maskLeft = nullptr;
    host::Image* imgLeftPropQualityBG = nullptr;
    host::Image* imgLeftPropQualityIcon = nullptr;
    host::Image* iconLeft = nullptr;
    host::Text* txtPropNameLeft = nullptr;
    host::Text* txtPropDescLine02Left = nullptr;
    host::Text* txtPropDescLine03Left = nullptr;

    // The parts of one pane that a content writes.
    struct Pane {
        host::GameObject* pane = nullptr;
        host::Image* qualityBg = nullptr;
        host::Image* qualityIcon = nullptr;
        host::Image* icon = nullptr;
        host::Text* name = nullptr;
        host::Text* line02 = nullptr;
        host::Text* line03 = nullptr;
        host::Transform* content = nullptr;
    };
    Pane RightPane();
    Pane LeftPane();

    // The parts that are plain objects: the panes' transforms and contents, the description
    // layouts and the extra-button areas.
    host::RectTransform& rightBgTrans();
    host::RectTransform& leftBgTrans();
    host::Transform& contentRight();
    host::Transform& contentLeft();
    host::VerticalLayoutGroup& propDescVerLayoutRight();
    host::VerticalLayoutGroup& propDescVerLayoutLeft();
    host::RectTransform& extBtnRight();
    host::RectTransform& extBtnLeft();
    host::GameObject& leftPane();
    host::GameObject& skillEquipedRight();

    static auto Widgets() {
        return std::array{
            Widget<&PropTip::scrollRectRight>("Scroll View-Right"),
            Widget<&PropTip::imgMaskRight>("Scroll View-Right/Viewport"),
            Widget<&PropTip::maskRight>("Scroll View-Right/Viewport"),
            Widget<&PropTip::imgRightPropQualityBG>("Scroll View-Right/PropQualityBG"),
            Widget<&PropTip::imgRightPropQualityIcon>("Scroll View-Right/PropQualityBG/PropIconBG"),
            Widget<&PropTip::iconRight>("Scroll View-Right/PropQualityBG/PropIconBG/Icon"),
            Widget<&PropTip::imgSkillEquipedRight>("Scroll View-Right/PropQualityBG/PropIconBG/SkillEquiped"),
            Widget<&PropTip::txtPropNameRight>(
                "Scroll View-Right/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine01"),
            Widget<&PropTip::txtPropDescLine02Right>(
                "Scroll View-Right/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine02"),
            Widget<&PropTip::txtPropDescLine03Right>(
                "Scroll View-Right/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine03"),
            Widget<&PropTip::scrollRectLeft>("Scroll View-Left"),
            Widget<&PropTip::imgMaskLeft>("Scroll View-Left/Viewport"),
            Widget<&PropTip::maskLeft>("Scroll View-Left/Viewport"),
            Widget<&PropTip::imgLeftPropQualityBG>("Scroll View-Left/PropQualityBG"),
            Widget<&PropTip::imgLeftPropQualityIcon>("Scroll View-Left/PropQualityBG/PropIconBG"),
            Widget<&PropTip::iconLeft>("Scroll View-Left/PropQualityBG/PropIconBG/Icon"),
            Widget<&PropTip::txtPropNameLeft>(
                "Scroll View-Left/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine01"),
            Widget<&PropTip::txtPropDescLine02Left>(
                "Scroll View-Left/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine02"),
            Widget<&PropTip::txtPropDescLine03Left>(
                "Scroll View-Left/PropQualityBG/PropIconBG/PropDescLayout/PropDescLine03"),
        };
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The object at the path below the tip, made (with a rectangle) when the layout lacks it.
    host::GameObject& Part(const char* path);
    void Fill(const PropTipData& shown, host::RectTransform* anchor, const std::optional<ItemVO>& compared);
    void Place(host::RectTransform* anchor);
    // One pane's viewport and height from its content, and its extra-button area.
    void SizePane(host::RectTransform& pane, host::ScrollRect* scroll, host::Mask* mask,
                  host::Image* maskImage, host::Transform& content, host::RectTransform& extBtn);
    void KeepOnScreen(host::RectTransform& pane);

    host::Coroutine sizing_;
};
