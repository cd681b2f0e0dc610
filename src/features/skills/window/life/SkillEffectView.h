#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/skills/LifeSkillsPo.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class OutputItemView;

// The making panel of the life-skill page: the kind's description, the grid of its products with
// the level each needs, the energy one making costs and the energy owned, the make button, the
// button that finds more energy, and the assistant's button beside the panel. What a making gives
// is the server's choice; its answer names the product, whose cell then plays the making effect.
class SkillEffectView : public DeclaredView<SkillEffectView> {
public:
    // The display names of the life-skill kinds 1 to 7.
    static inline const std::array<std::string, 7> tabNames{"武器打造", "防具打造", "饰品打造", "烹饪",
                                                            "药剂",     "铭纹",     "强身"};
    // The name of a kind; empty outside 1 to 7.
    static std::string TabName(std::int32_t kind);

    host::Text* txtDesc = nullptr;
    host::CanvasGroup* grid = nullptr;
    host::Text* txtOwnEnergy = nullptr;
    host::Text* txtCostEnergy = nullptr;
    host::Button* btnMake = nullptr;
    host::Image* imgMake = nullptr;
    host::Button* btnAddResPoint = nullptr;

    static auto Widgets() {
        using V = SkillEffectView;
        return std::array{
            Widget<&V::txtDesc>("Desc"),
            Widget<&V::grid>("Grid"),
            Widget<&V::txtOwnEnergy>("Energy/Own"),
            Widget<&V::txtCostEnergy>("Energy/Cost"),
            Widget<&V::btnMake>("BtnMake"),
            Widget<&V::imgMake>("BtnMake"),
            Widget<&V::btnAddResPoint>("Energy/BtnAdd"),
        };
    }

    std::int32_t tab = 0;
    // The page's list of the kind's rows, shared with the upgrade panel.
    std::shared_ptr<std::vector<LifeSkillsPo>> outputItems;
    std::vector<OutputItemView*> outputItemViewList;
    bool isNeedLevel = false;
    bool isNeedJingLi = true;
    // How the make button is drawn: usable or not. Taps reach it in both states.
    bool makeDrawnUsable = false;
    // The assistant's button, a sibling of the panel; the page hands it over.
    host::Button* btnSprite = nullptr;

    void Build();
    void UpdateView(std::int32_t kind, std::shared_ptr<std::vector<LifeSkillsPo>> rows);
    bool IsCanMake();
    void BtnMakeOnClick();
    void BtnAddResPointOnClick();
    void BtnSpriteOnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool built_ = false;
    int updateToken_ = 0;
};
