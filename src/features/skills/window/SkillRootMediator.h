#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/skills/window/SkillWindowHooks.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class SkillRootView;

// The skill window's mediator: opens it on the page a caller asks for, switches its pages, turns
// the skill, resource and bag notifications into redraws of the page shown, keeps the window's red
// tips in the skill model up to date and, at every role login, stores the default automatic
// release settings of a role that has none.
class SkillRootMediator : public host::TableMediator<SkillRootMediator> {
public:
    static constexpr const char* NAME = "SkillRootMediator";

    // What the shown pages hear; the hooks the genre page hears too live in SkillWindowHooks.
    static inline Multicast<>& skillViewVoUpdate = SkillWindowHooks::skillViewVoUpdate;
    static inline Multicast<int>& onGenreSwitchCallback = SkillWindowHooks::onGenreSwitchCallback;
    static inline Multicast<int>& onGenreSkillUpgradeCallback = SkillWindowHooks::onGenreSkillUpgradeCallback;
    static inline Multicast<int>& onSchoolSkillBreakThrough = SkillWindowHooks::onSchoolSkillBreakThrough;
    static inline Multicast<>& onSkillViewHide = SkillWindowHooks::onSkillViewHide;
    static inline Multicast<int> onSkillSlotUpgradeCallback;
    static inline Multicast<int> onSlotEquipSkillCallback;
    static inline Multicast<int> onLifeSkillOutputCallback;
    static inline Multicast<int> onSpriteJumpIntoLifeSkillUI;

    SkillRootMediator();
    ~SkillRootMediator() override;
    static host::InterestTable<SkillRootMediator> Interests();

    void OnShow(const host::Notification& n);
    void OnHide();
    void OnRoleBaseInfo();
    void OnSkillSeat();
    void OnSlotTipOnly();
    void OnGenreData();
    void OnRefreshOnly();
    void OnRoleLogin();
    void OnSlotUpgraded(std::int32_t slotId);
    void OnSlotEquipped(std::int32_t slotId);
    void OnGenreSwitched(std::int32_t genreId);
    void OnGenreSkillUpgraded(std::int32_t genreSkillId);
    void OnLifeSkillOutput(std::int32_t itemId);
    void OnBreachSucceed();
    void OnShowNavigation();
    void OnKeyboard(const host::Notification& n);

    static void CheckSoltUpgradeRedTip();
    static void CheckGenreUpgradeRedTip();
    static void SaveDefaultSkillReleaseSettings();
    void SkillTabOnSelected(bool selected);
    void GenreTabOnSelected(bool selected);
    void LifeSkillTabOnSelected(bool selected);
    void SkillPracticeTabOnSelected(bool selected);
    void CloseUI();

    SkillRootView* View() const { return view_.Get(); }
    static void ResetForTests();

private:
    void OnViewLoaded(SkillRootView& view, const std::vector<std::int32_t>* body);
    void ChoosePage(SkillRootView& view, const std::vector<std::int32_t>& body);
    void ShowOnly(std::int32_t index, const char* title);
    static void RefreshViews();

    host::Handle<SkillRootView> view_;
    std::shared_ptr<SkillRootMediator*> self_;
};
