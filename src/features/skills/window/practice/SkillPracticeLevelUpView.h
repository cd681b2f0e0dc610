#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class SkillPracticeMaxLevelTip;

// The practice page's level-up window: practice experience bought with an experience fruit (one
// per use) or with guild contribution and copper (once or ten times), each way within its uses
// left. The page fills the figures; the window binds the buttons, shows the fixed prices, checks
// the uses left and sends the request.
class SkillPracticeLevelUpView : public DeclaredView<SkillPracticeLevelUpView> {
public:
    // One experience fruit of the fruit page.
    struct Material {
        // The quality frame, pressed for the ways to obtain the fruit.
        host::Image* frame = nullptr;
        host::Image* icon = nullptr;
        host::Text* curCount = nullptr;
        host::Image* plus = nullptr;
        host::Toggle* toggle = nullptr;
        // The middle and high fruits' text shown while that fruit is not yet offered.
        host::Text* text = nullptr;
    };

    host::Button* m_close = nullptr;
    host::ToggleGroup* m_modeGroup = nullptr;
    host::Toggle* m_xiuLianGuoToggle = nullptr;
    host::Toggle* m_bangGongToggle = nullptr;
    host::Image* m_xiuLianGuo = nullptr;
    host::Image* m_bangGong = nullptr;
    host::Text* m_trainLevel = nullptr;
    host::Text* m_trainExp = nullptr;
    host::Image* m_progressBar = nullptr;
    host::Text* m_maxLevel = nullptr;
    host::Button* m_levelTip = nullptr;
    host::Image* m_levelTipView = nullptr;
    host::ToggleGroup* m_fruitGroup = nullptr;
    host::Text* m_itemRemainNum = nullptr;
    host::Button* m_useExpFruitBtn = nullptr;
    host::Image* m_bangGongOne = nullptr;
    host::Text* m_bangGongNumOne = nullptr;
    host::Image* m_yinLiangOne = nullptr;
    host::Text* m_yinLiangNumOne = nullptr;
    host::Image* m_bangGongTen = nullptr;
    host::Text* m_bangGongNumTen = nullptr;
    host::Image* m_yinLiangTen = nullptr;
    host::Text* m_yinLiangNumTen = nullptr;
    host::Text* m_resourceRemainNum = nullptr;
    host::Button* m_useResourceOneBtn = nullptr;
    host::Button* m_useResourceTenBtn = nullptr;
    std::array<Material, 3> materials{};

    static auto Widgets() {
        using V = SkillPracticeLevelUpView;
        return std::array{
            Widget<&V::m_close>("CommonTitle/BtnClose/Close"),
            Widget<&V::m_modeGroup>("toggleGroup"),
            Widget<&V::m_xiuLianGuoToggle>("toggleGroup/btnUseXiuLianGuo"),
            Widget<&V::m_bangGongToggle>("toggleGroup/btnUseBangGong"),
            Widget<&V::m_xiuLianGuo>("UseXiuLianGuo"),
            Widget<&V::m_bangGong>("UseBangGong"),
            Widget<&V::m_trainLevel>("UpGroup/TrainLevel/Level"),
            Widget<&V::m_trainExp>("UpGroup/Exp"),
            Widget<&V::m_progressBar>("UpGroup/ProgressBg/Progress"),
            Widget<&V::m_maxLevel>("UpGroup/MaxLevel/Num"),
            Widget<&V::m_levelTip>("UpGroup/TrainLevel/Image"),
            Widget<&V::m_levelTipView>("Tip"),
            Widget<&V::m_fruitGroup>("UseXiuLianGuo/CostMaterials"),
            Widget<&V::m_itemRemainNum>("UseXiuLianGuo/Use/Remain/Num"),
            Widget<&V::m_useExpFruitBtn>("UseXiuLianGuo/BtnMake"),
            Widget<&V::m_bangGongOne>("UseBangGong/UseOne/BG/Image"),
            Widget<&V::m_bangGongNumOne>("UseBangGong/UseOne/BG/Num"),
            Widget<&V::m_yinLiangOne>("UseBangGong/UseOne/BG (1)/Image"),
            Widget<&V::m_yinLiangNumOne>("UseBangGong/UseOne/BG (1)/Num"),
            Widget<&V::m_bangGongTen>("UseBangGong/UseTen/BG/Image"),
            Widget<&V::m_bangGongNumTen>("UseBangGong/UseTen/BG/Num"),
            Widget<&V::m_yinLiangTen>("UseBangGong/UseTen/BG (1)/Image"),
            Widget<&V::m_yinLiangNumTen>("UseBangGong/UseTen/BG (1)/Num"),
            Widget<&V::m_resourceRemainNum>("UseBangGong/Use/Remain/Num"),
            Widget<&V::m_useResourceOneBtn>("UseBangGong/BtnOne"),
            Widget<&V::m_useResourceTenBtn>("UseBangGong/BtnTen"),
        };
    }

    std::int32_t m_smallFruitId = 0;
    std::int32_t m_middleFruitId = 0;
    std::int32_t m_highFruitId = 0;
    std::int32_t m_currentUseFruitId = 0;

    // Binds the widgets and buttons, reads the prices and makes the small fruit the current one,
    // once; true from then on.
    void Build();
    bool IsBuilt() const { return built_; }
    void SetItem();
    void XiuLianGuoOnValueChanged(bool on);
    void BangGongOnValueChanged(bool on);
    void UseSmallExpFruit(bool on);
    void UseMiddleExpFruit(bool on);
    void UseHighExpFruit(bool on);
    void SkillFruitOnClick(std::int32_t itemId);
    void AddTrainExpUseFruitOnClick();
    void AddTrainExpUseResourceOneOnClick();
    void AddTrainExpUseResourceTenOnClick();
    void ShowLevelTipOnClick();
    void CloseOnClick();
    // The fruit of the material index (0 small, 1 middle, 2 high).
    std::int32_t FruitId(std::size_t index) const;
    SkillPracticeMaxLevelTip* Tip() const;

protected:
    void OnEnable() override;

private:
    void UseResource(std::int32_t times);
    bool built_ = false;
};
