#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/constants/OpenSystemType.h"
#include "features/companions/model/TovanVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MainUIRoleInforView;
class PhoneInforProxy;
class RoleInfoProxy;
class CharacterVo;
namespace host {
class Proxy;
}

// Drives the HUD's role widget from the role, companion, unlock and device models once the HUD
// mediator has handed it the view; before that only the requests of the HUD's opening run.
class MainUIRoleInforViewMediator : public host::TableMediator<MainUIRoleInforViewMediator> {
public:
    static constexpr const char* NAME = "MainUIRoleInforViewMediator";
    static constexpr int kPortraitRow = 3;
    static constexpr int kGrowUpRow = 6;
    static constexpr int kLevelRow = 11;
    static constexpr int kTovanSystem = OpenSystemType::OPEN_SYSTEM_PET;
    static constexpr int kLevelUpSystem = OpenSystemType::OPEN_SYSTEM_LEGEND_LEVEL;
    static constexpr int kTovanNovice = 401;

    MainUIRoleInforViewMediator();
    static host::InterestTable<MainUIRoleInforViewMediator> Interests();

    // The bound view, or nullptr before binding and once its object is destroyed.
    MainUIRoleInforView* View() const { return view_.Get(); }
    const std::optional<TovanVO>& curTovanVO() const { return curTovanVO_; }

    void OnBattery(std::int32_t value);
    void OnSignal(std::int32_t value);
    void OnShowRoleInfo(const host::Handle<MainUIRoleInforView>& view);
    void OnBattleModeBack();
    void OnBuffListUpdate();
    void OnRoleBaseInfoUpdate();
    void OnRoleHp();
    void OnTovanFight(const TovanVO* vo);
    void NoReaction() {}
    void OnShowGrowUp(const std::vector<std::int32_t>& reasons);
    void OnHideGrowUp();
    void OnMainUIOpen();
    void OnPetHp(float rate);
    void OnAllLoaded();
    void OnTeamRoleFocus();
    void OnLevelAndPower();
    void OnTransparent(bool transparent);
    void OnTovanUpLevel();
    void OnServerLevel();
    void OnLevelChanged();
    void openButtonBySystem(std::int32_t systemId);
    void OnTovanRedPoint();
    void OnKeyDown();

private:
    void Bind(MainUIRoleInforView& view);
    void EntryState();
    void SetRolePkMode();
    void setBuff();
    void LevelAndPower();
    void PortraitClick();
    void SelfSelect();
    void ModeClick();
    void PetClick();
    static const CharacterVo* HeroRecord();
    RoleInfoProxy* Role() const;

    host::Handle<MainUIRoleInforView> view_;
    PhoneInforProxy* phoneInforProxy_ = nullptr;
    host::Proxy* tovanProxy_ = nullptr;
    RoleInfoProxy* roleInfoProxy_ = nullptr;
    host::Proxy* marryWeddingProxy_ = nullptr;
    host::Proxy* systemOpenProxy_ = nullptr;
    std::optional<TovanVO> curTovanVO_;
    // What the portrait's buttons call through: a portrait that outlives its mediator calls nobody.
    std::shared_ptr<MainUIRoleInforViewMediator*> self_ =
        std::make_shared<MainUIRoleInforViewMediator*>(this);
};
