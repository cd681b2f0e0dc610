#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class LevelUpsPanel;

// The world-level panel the role widget opens: the levels and the bonus from the server's world
// level (19525), and the activity-hall shortcuts that ask the dreamland points first (20111).
class LevelUpsMediator : public host::TableMediator<LevelUpsMediator> {
public:
    static constexpr const char* NAME = "LevelUpsMediator";
    // The levels above which the three shortcuts open.
    static constexpr int kBtnLevels[3] = {60, 100, 120};

    LevelUpsMediator();
    static host::InterestTable<LevelUpsMediator> Interests();

    // The loaded panel, or nullptr before the first load and once it is destroyed.
    LevelUpsPanel* Panel() const { return panel_.Get(); }

    void OnOpen();
    void OnServerLevel(const std::map<std::string, std::int32_t>& table);
    void AddUiEvent();
    void InitDataList();
    void SetLevelInfos(const std::map<std::string, std::int32_t>& table);
    void OpenActivity();

private:
    int RoleLevel() const;

    host::Handle<LevelUpsPanel> panel_;
};
