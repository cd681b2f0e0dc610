#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/constants/OpenSystemType.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"

class RoleInfoProxy;
namespace host {
class Button;
class Proxy;
}  // namespace host

// Drives the growth entry buttons: which are unlocked, their red points and the summary red point
// of the HUD's corner toggle, the fly-in of a newly unlocked button and the fold and unfold that
// share the corner with the skill area.
class MainUIRightBottomEntryViewMediator : public host::TableMediator<MainUIRightBottomEntryViewMediator> {
public:
    static constexpr const char* NAME = "MainUIRightBottomEntryViewMediator";
    static constexpr const char* kGroupPrefix = "GrowthEntrysPrefab/";
    static constexpr std::int32_t kSkillsSystem = OpenSystemType::OPEN_SYSTEM_SKILL;
    static constexpr std::int32_t kStrengthenSystem = OpenSystemType::OPEN_SYSTEM_ROLE_POWERUP;
    static constexpr std::int32_t kSoulStoneSystem = OpenSystemType::OPEN_SYSTEM_SKILL_GHOST_STONE;
    static constexpr std::int32_t kSkillsNovice = 8;
    static constexpr int kRedPointPeriod = 100;
    static constexpr int kEquipSlots = 8;
    static constexpr std::int32_t kApproveLeave = 7;
    static constexpr std::int32_t kHandleApplications = 6;

    MainUIRightBottomEntryViewMediator();
    static host::InterestTable<MainUIRightBottomEntryViewMediator> Interests();

    // The bound view, or nullptr before binding and once its object is destroyed.
    MainUIRightBottomEntrysView* View() const { return view.Get(); }
    // The growth-button unlock in progress, as the unlock model keeps it.
    static bool rightBottomSystemOpening();
    static void setRightBottomSystemOpening(bool value);

    void OnShowRightBottomEntry(const host::Handle<MainUIRightBottomEntrysView>& body);
    void OnSystemOpenAnim(std::int32_t systemId);
    void OnToggleRightBottom(bool skillArea);
    void OnGangRefreshInfo();
    void RefreshAllRed();
    void showModeRedpoint();

    bool roleRedPoint();
    bool RefreshGangRedPoint();
    void setIconOpenState();
    void showSystem(std::int32_t systemId);
    void stopAnim();
    void initView() {}
    void refreshView() {}
    void enableEvent(bool) {}

    void onRoleClick();
    void wuxueOnClick();
    void onModelClick();
    void onGuildClick();
    void onSettingClick();
    void onForgeClick();
    void soulStoneOnClick();
    void onHeroClick();
    void onHeroRecruitClick();
    void onHolyBookClick();
    void onCharacterClick();

    std::vector<MainUIRightBottomEntrysView::Anim> listSeq;
    bool lastrecruitRed = false;

private:
    void bindEvent();
    // A click that is dropped while its button moves or a growth unlock is under way.
    bool Guarded(const host::Handle<host::Button>& button) const;
    host::Task CheckRed();
    RoleInfoProxy* Role() const;

    host::Handle<MainUIRightBottomEntrysView> view;
    RoleInfoProxy* roleProxy = nullptr;
    host::Proxy* gangProxy = nullptr;
    host::Proxy* systemOpenProxy = nullptr;
    host::Proxy* itemProxy = nullptr;
    host::Proxy* marryWeddingProxy = nullptr;
    // Tells the watch routine that this mediator is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // What the buttons call through: an entry bar that outlives its mediator calls nobody.
    std::shared_ptr<MainUIRightBottomEntryViewMediator*> self_ =
        std::make_shared<MainUIRightBottomEntryViewMediator*>(this);
};
