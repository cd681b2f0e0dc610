#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/SchoolPo.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class LvSkillGridItemView;
class RechargeSchoolPointsView;
class SkillBreachView;
class SkillGenreGridItemView;
class SkillGridItemView;
class SkillIconTip;
class WhatNeedGetView;

// The skill window's genre page: the genres of the hero's career, the active one switched behind
// a 2 s bar, the genre's skills by required level with the skill tip, the points with their
// exchange and reset, and the breakthrough success view. The window shows its locked face below
// the career's first unlock level.
class SkillGenreView : public DeclaredView<SkillGenreView> {
public:
    static constexpr float kSwitchSeconds = 2.0f;

    host::Image* lockPanel = nullptr;
    host::Image* unlockPanel = nullptr;
    host::Image* genreContent = nullptr;
    host::Image* skillContent = nullptr;
    host::Text* title = nullptr;
    host::Text* titleDesc = nullptr;
    host::Text* genreActivateEffectDesc = nullptr;
    host::Text* remainPoint = nullptr;
    host::Button* btnAdd = nullptr;
    host::Text* awardDesc = nullptr;
    host::Button* btnReset = nullptr;
    host::Button* btnActivated = nullptr;
    host::Text* btnActivatedText = nullptr;
    host::Text* unlockCondition = nullptr;
    host::Button* btnSprite = nullptr;
    host::Image* rechargePanel = nullptr;
    host::Image* resetPanel = nullptr;
    host::Image* tipPanel = nullptr;
    host::Image* breachPanel = nullptr;
    host::Image* imgBust = nullptr;
    host::Image* imgBustName = nullptr;
    host::Text* lockDesc = nullptr;
    host::Text* genre1Name = nullptr;
    host::Text* genre1Lv = nullptr;
    host::Text* genre1Desc = nullptr;
    host::Text* genre2Name = nullptr;
    host::Text* genre2Lv = nullptr;
    host::Text* genre2Desc = nullptr;

    static auto Widgets() {
        using V = SkillGenreView;
        return std::array{
            Widget<&V::lockPanel>("Lock"),
            Widget<&V::unlockPanel>("Unlock"),
            Widget<&V::genreContent>("Unlock/Left/Scroll View/Viewport/Content"),
            Widget<&V::skillContent>("Unlock/Middle/Scroll View/Viewport/Content"),
            Widget<&V::title>("Unlock/Right/TitleBG/Title"),
            Widget<&V::titleDesc>("Unlock/Right/TitleBG/Desc"),
            Widget<&V::genreActivateEffectDesc>("Unlock/Right/GenreActivateEffectDesc"),
            Widget<&V::remainPoint>("Unlock/Right/RemainPoint/RemainPoint"),
            Widget<&V::btnAdd>("Unlock/Right/RemainPoint/BtnAdd"),
            Widget<&V::awardDesc>("Unlock/Right/Desc"),
            Widget<&V::btnReset>("Unlock/Right/BtnReset"),
            Widget<&V::btnActivated>("Unlock/Right/BtnActivated"),
            Widget<&V::btnActivatedText>("Unlock/Right/BtnActivated/Text"),
            Widget<&V::unlockCondition>("Unlock/Right/UnlockCondition/Text"),
            Widget<&V::btnSprite>("Unlock/Left/BtnSprite"),
            Widget<&V::rechargePanel>("RechargeSchoolPoints"),
            Widget<&V::resetPanel>("WhatNeedGetView"),
            Widget<&V::tipPanel>("Unlock/SkillIconTip"),
            Widget<&V::breachPanel>("Unlock/SkillBreachSucceed"),
            Widget<&V::imgBust>("Lock/ImgBust"),
            Widget<&V::imgBustName>("Lock/ImgBustName"),
            Widget<&V::lockDesc>("Lock/Desc"),
            Widget<&V::genre1Name>("Lock/20LvSkillsGenre/GenreNameBG/GenreName"),
            Widget<&V::genre1Lv>("Lock/20LvSkillsGenre/RequireLvDesc"),
            Widget<&V::genre1Desc>("Lock/20LvSkillsGenre/SkillGenreDesc"),
            Widget<&V::genre2Name>("Lock/40LvSkillsGenre/GenreNameBG/GenreName"),
            Widget<&V::genre2Lv>("Lock/40LvSkillsGenre/RequireLvDesc"),
            Widget<&V::genre2Desc>("Lock/40LvSkillsGenre/SkillGenreDesc"),
        };
    }

    // Class-wide, shared by the page, its cells and the tip.
    static inline std::vector<host::Handle<LvSkillGridItemView>> lvSkillGridItemViewList;
    static inline host::Handle<SkillIconTip> skillIconTip;
    static inline host::Handle<LvSkillGridItemView> curSelectedSkillGridItemView;
    static inline std::int32_t curSelectedSkillId = 0;
    static void ResetForTests();

    std::vector<SchoolPo> clanSchoolPoList;
    std::vector<host::Handle<SkillGenreGridItemView>> skillGenreGridItemViewList;
    std::int32_t curSelectedGenreId = 0;
    bool genreUnlock = false;

    RechargeSchoolPointsView* rechargeSchoolPointsView() const;
    WhatNeedGetView* whatNeedGetView() const;
    SkillBreachView* skillBreachView() const;

    // The genres of the role's clan, in table order.
    static std::vector<SchoolPo> CareerGenres();
    // The smallest unlock level of the career's genres; 0 when the career has none.
    static std::int32_t UnlockLevel();
    // The next award of genre points from the level table after the role level.
    static std::string NextAwardText(std::int32_t roleLevel);
    // "流派激活效果" with the passive skills of the genre.
    static std::string GenreEffectsText(const SchoolPo& genre);

    void SkillGenreLockView();
    void ShowGenreViewBySchoolSkillId(std::int32_t schoolSkillId);
    void BtnShowRechargeGenreResPointView();
    void UpdateView() { SkillGenresListView(); }
    void SkillGenresListView();
    void SkillGenreGridItemSelected(const SchoolPo& schoolPo);
    void UpdateSkillListAndRightDetailView(SkillGenreGridItemView& entry, std::int32_t genreId);
    void ChangeGenreOnClick();
    void BtnResetOnClick();
    // A completed breakthrough of the tip's skill: the cell's effect and the success view.
    void OnBreachSucceed();

    static void SkillIconOnSelected(LvSkillGridItemView& cell);
    static void SkillIconOnDeselected(LvSkillGridItemView* cell);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<SkillGridItemView*> Rows() const;
    void BuildGenreRows(std::int32_t genreId);

    bool listBuilt_ = false;
    bool bustShown_ = false;
    int refreshToken_ = 0;
};
