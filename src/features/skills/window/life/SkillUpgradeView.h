#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/skills/LifeSkillsPo.h"
#include "features/skills/window/genre/SkillIconTip.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The upgrade panel of the life-skill page for one kind: the skill's level and the cap the role's
// level allows, the experience bar and what the next level unlocks. Below it either the normal
// section (study once or ten times for guild contribution, training experience and copper, or
// use a skill book, so many a day) or, once the bar of a level that needs a breakthrough is full,
// the breakthrough section with its item cost and the role level it asks for. The server decides
// every gain; the panel redraws when the skill window's refresh arrives.
class SkillUpgradeView : public DeclaredView<SkillUpgradeView>, public IDescBgOwner {
public:
    static constexpr std::int32_t imgSkillUpgradeProgressWidth = 319;
    static constexpr const char* kDigitAtlas = "SpriteSheet/icon";

    host::Image* imgIcon = nullptr;
    host::Text* txtLv = nullptr;
    host::Text* txtCap = nullptr;
    host::Text* txtDesc = nullptr;
    host::Image* imgProgress = nullptr;
    host::Text* txtExp = nullptr;

    host::CanvasGroup* normal = nullptr;
    host::Text* txtPriceContribution = nullptr;
    host::Text* txtPriceExperience = nullptr;
    host::Text* txtPriceCopper = nullptr;
    host::Text* txtOwnContribution = nullptr;
    host::Text* txtOwnExperience = nullptr;
    host::Button* btnStudyOne = nullptr;
    host::Button* btnStudyTen = nullptr;
    host::Button* btnBook = nullptr;
    host::Image* imgBookFrame = nullptr;
    host::Image* imgBookIcon = nullptr;
    host::Image* imgBookAdd = nullptr;
    host::CanvasGroup* bookCount = nullptr;
    host::Image* imgNum1 = nullptr;
    host::Image* imgNum2 = nullptr;
    host::Image* imgNum3 = nullptr;
    host::Text* txtBookCaption = nullptr;
    host::Button* btnUse = nullptr;

    host::CanvasGroup* breakthrough = nullptr;
    host::Text* txtNeedLv = nullptr;
    host::Button* btnBreakItem = nullptr;
    host::Image* imgBreakFrame = nullptr;
    host::Image* imgBreakIcon = nullptr;
    host::Image* imgBreakAdd = nullptr;
    host::Text* txtBreakCount = nullptr;
    host::Button* btnBreak = nullptr;
    host::Image* imgBreak = nullptr;

    host::Button* btnDesc = nullptr;
    host::CanvasGroup* bgDesc = nullptr;

    static auto Widgets() {
        using V = SkillUpgradeView;
        return std::array{
            Widget<&V::imgIcon>("Header/Icon"),
            Widget<&V::txtLv>("Header/Lv"),
            Widget<&V::txtCap>("Header/Cap"),
            Widget<&V::txtDesc>("Header/Desc"),
            Widget<&V::imgProgress>("Exp/Bar"),
            Widget<&V::txtExp>("Exp/Text"),
            Widget<&V::normal>("Normal"),
            Widget<&V::txtPriceContribution>("Normal/Price/Contribution"),
            Widget<&V::txtPriceExperience>("Normal/Price/Experience"),
            Widget<&V::txtPriceCopper>("Normal/Price/Copper"),
            Widget<&V::txtOwnContribution>("Normal/Own/Contribution"),
            Widget<&V::txtOwnExperience>("Normal/Own/Experience"),
            Widget<&V::btnStudyOne>("Normal/BtnStudyOne"),
            Widget<&V::btnStudyTen>("Normal/BtnStudyTen"),
            Widget<&V::btnBook>("Normal/Book"),
            Widget<&V::imgBookFrame>("Normal/Book/Frame"),
            Widget<&V::imgBookIcon>("Normal/Book/Icon"),
            Widget<&V::imgBookAdd>("Normal/Book/Add"),
            Widget<&V::bookCount>("Normal/Book/Count"),
            Widget<&V::imgNum1>("Normal/Book/Count/Num1"),
            Widget<&V::imgNum2>("Normal/Book/Count/Num2"),
            Widget<&V::imgNum3>("Normal/Book/Count/Num3"),
            Widget<&V::txtBookCaption>("Normal/BookCaption"),
            Widget<&V::btnUse>("Normal/BtnUse"),
            Widget<&V::breakthrough>("Breakthrough"),
            Widget<&V::txtNeedLv>("Breakthrough/NeedLv"),
            Widget<&V::btnBreakItem>("Breakthrough/Item"),
            Widget<&V::imgBreakFrame>("Breakthrough/Item/Frame"),
            Widget<&V::imgBreakIcon>("Breakthrough/Item/Icon"),
            Widget<&V::imgBreakAdd>("Breakthrough/Item/Add"),
            Widget<&V::txtBreakCount>("Breakthrough/Item/Count"),
            Widget<&V::btnBreak>("Breakthrough/BtnBreak"),
            Widget<&V::imgBreak>("Breakthrough/BtnBreak"),
            Widget<&V::btnDesc>("DescRoot/BtnDesc"),
            Widget<&V::bgDesc>("DescRoot/BgDesc"),
        };
    }

    std::int32_t tab = 0;
    std::shared_ptr<std::vector<LifeSkillsPo>> outputItems;
    std::string breakThroughStr;
    std::int32_t costItemId = 0;
    std::int32_t costItemMaxNum = 0;
    // The role level the breakthrough asks for; 0 when no level row lifts the cap above the skill.
    std::int32_t breakthroughNeedLv = 0;
    // How the breakthrough button is drawn: usable or not. Taps reach it in both states.
    bool breakDrawnUsable = false;

    void Build();
    void UpdateView(std::int32_t kind, std::shared_ptr<std::vector<LifeSkillsPo>> rows);
    void BtnStudyOneTime();
    void BtnStudyTenTimes();
    void BtnUseOnClick();
    void SkillBookOnClick();
    void BtnAddBreakthroughNeedItem();
    void BtnBeakout();
    void BtnDescOnClick();
    bool IsPointerPressedOverDescBG(float x, float y) const override;

    // The first level above the skill's whose row allows a life-skill level above it, searched up
    // to the level table's last row; 0 when none does.
    static std::int32_t BreakthroughRoleLevel(std::int32_t skillLv);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void FillBreakthrough(std::int32_t skillLv);
    void FillNormal(std::int32_t skillLv);
    void Study(std::int32_t times);
    bool built_ = false;
    int updateToken_ = 0;
};
