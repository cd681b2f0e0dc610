#pragma once

#include <memory>

#include "features/dungeons/panels/MainDungeonMarryEndView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

struct MarryEndVO;

// The wedding dungeon's end panel: the couple's score, rank and award, and the way out. Any
// scene change closes it.
class MainDungeonMarryEndMediator : public host::TableMediator<MainDungeonMarryEndMediator> {
public:
    static constexpr const char* NAME = "MainDungeonMarryEndMediator";
    static constexpr const char* kPath = "UI/MainDungeonUI/MainDungeonPanelMarryEndPrefab";

    MainDungeonMarryEndMediator();
    ~MainDungeonMarryEndMediator() override { *self_ = nullptr; }
    static host::InterestTable<MainDungeonMarryEndMediator> Interests();

    MainDungeonMarryEndView* View() const { return myPanel.Get(); }

    void OnQuitClick();
    void Close();

private:
    void OnOpen(const MarryEndVO& record);
    void Fill(MainDungeonMarryEndView& view, const MarryEndVO& record);

    host::Handle<MainDungeonMarryEndView> myPanel;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<MainDungeonMarryEndMediator*> self_ =
        std::make_shared<MainDungeonMarryEndMediator*>(this);
};
