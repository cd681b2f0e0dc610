#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/dungeons/panels/MainDungeonWuZhengQinAccountView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MainDungeonProxy;
struct DungeonAccountData;

// The result of the layered activity dungeons, in two forms: 0 with the run's time and today's
// count, 1 with the item awards in place of the time. It has no button: it asks for the
// pass-layer leave button, and goes when the player leaves.
class MainDungeonWuZhengQinAccountMediator
    : public host::TableMediator<MainDungeonWuZhengQinAccountMediator> {
public:
    static constexpr const char* NAME = "MainDungeonWuZhengQinAccountMediator";
    static constexpr const char* kPath = "UI/MainDungeonUI/MainDungeon_Panel_Win_WuZhengQin_Account_Prefab";
    // The most item cells the item form shows.
    static constexpr std::int32_t kMaxCells = 5;

    MainDungeonWuZhengQinAccountMediator();
    ~MainDungeonWuZhengQinAccountMediator() override { *self_ = nullptr; }
    static host::InterestTable<MainDungeonWuZhengQinAccountMediator> Interests();

    MainDungeonWuZhengQinAccountView* View() const { return myPanel.Get(); }

private:
    void OnShow(const host::Notification& notification);
    void Fill(MainDungeonWuZhengQinAccountView& panel, const DungeonAccountData& record, std::int32_t form);
    void FillCount(MainDungeonWuZhengQinAccountView& panel, std::int32_t type);
    void FillIcons(MainDungeonWuZhengQinAccountView& panel, const std::string& award);
    void FillItems(MainDungeonWuZhengQinAccountView& panel, const std::string& award, std::int32_t type);
    void OnDestroy();
    void OnLogin();
    void Close();

    MainDungeonProxy* dungeonProxy = nullptr;
    host::Handle<MainDungeonWuZhengQinAccountView> view;
    host::Handle<MainDungeonWuZhengQinAccountView> myPanel;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<MainDungeonWuZhengQinAccountMediator*> self_ =
        std::make_shared<MainDungeonWuZhengQinAccountMediator*>(this);
};
