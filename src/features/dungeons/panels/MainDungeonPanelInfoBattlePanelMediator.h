#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/dungeons/DungeonRecords.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/widgets/Selectable.h"

namespace host {
class GameObject;
}
class MainDungeonItemBattleInfoView;
class MainDungeonPanelInfoBattlePanelView;

// The battle statistics of the in-dungeon info panel: one row per member with the damage dealt,
// the damage taken and the healing, ordered by the column the player chose (damage when the panel
// opens). It hears no notification: the dungeon panel controller builds the rows and asks for the
// order.
class MainDungeonPanelInfoBattlePanelMediator
    : public host::TableMediator<MainDungeonPanelInfoBattlePanelMediator> {
public:
    static constexpr const char* NAME = "MainDungeonPanelInfoBattlePanelMediator";

    enum class Sort { Damage = 0, Hurt = 1, Heal = 2 };

    MainDungeonPanelInfoBattlePanelMediator();
    ~MainDungeonPanelInfoBattlePanelMediator() override;
    static host::InterestTable<MainDungeonPanelInfoBattlePanelMediator> Interests() { return {}; }

    // The registered mediator of the current facade, or none.
    static MainDungeonPanelInfoBattlePanelMediator* Current();

    // Takes the page, binds its column headers and orders the rows by damage.
    void Init(MainDungeonPanelInfoBattlePanelView& view);

    void DamageOnClick();
    void HurtOnClick();
    void HealOnClick();

    void SortItem();
    void SortItemByDamage();
    void SortItemByHurt();
    void SortItemByHeal();

    // Makes the rows anew under the grid from one statistics list (a role listed twice keeps one
    // row, with its last figures) and orders them by the column in force.
    void RebuildRows(const std::vector<DungeonDamageInfoData>& records, host::GameObject& grid);
    // Destroys every row under the grid and forgets them.
    void ClearRows(host::GameObject* grid);

    host::Handle<MainDungeonPanelInfoBattlePanelView> myPanel;
    Sort curSort = Sort::Damage;
    std::map<std::int64_t, host::Handle<MainDungeonItemBattleInfoView>> dict_item;

private:
    void SortBy(std::int64_t MainDungeonItemBattleInfoView::*figure, const char* column);
    void BindHeader(host::Handle<host::Button> header,
                    void (MainDungeonPanelInfoBattlePanelMediator::*action)());

    std::shared_ptr<MainDungeonPanelInfoBattlePanelMediator*> self_;
};
