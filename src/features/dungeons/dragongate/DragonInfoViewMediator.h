#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class DragonInfoView;
class DragonProxy;

// The dragon gate's info panel: the gate scenes locked or open by the player's progress, one
// scene's gates, the best gates, the team's progress and a gate's first team. Whether the panel
// is open or not, it turns the model's team start into the dungeon flow's ready check and the
// gate NPC's enter command into the enter request.
class DragonInfoViewMediator : public host::TableMediator<DragonInfoViewMediator> {
public:
    static constexpr const char* NAME = "DragonInfoViewMediator";
    static constexpr const char* kPath = "UI/Dragonview/Dragon_lmmj";
    static constexpr const char* kSheet = "SpriteSheet/DragonFirst2";

    DragonInfoViewMediator();
    ~DragonInfoViewMediator() override;
    static host::InterestTable<DragonInfoViewMediator> Interests();

    DragonInfoView* viewUI() const { return view_.Get(); }

    // The captain of a team of at least the activity's size; the tips say why not otherwise.
    static bool TeamCondition();

private:
    void OnOpen();
    void OnLockInfo();
    void OnTeamStart(const std::int32_t* dungeonId);
    void OnTeamProgress();
    void OnNpcCommand();
    void OnFirstInfo();

    void OnViewReady(DragonInfoView& view);
    void BindButtons(DragonInfoView& view);
    void SetTexts(DragonInfoView& view);
    void OpeningFill(DragonInfoView& view);
    void SceneDetail(std::int32_t sceneId, bool switchGroups);
    void FillTeamProgress(DragonInfoView& view);
    void Close();

    DragonProxy* dragonProxy = nullptr;
    host::Handle<DragonInfoView> view_;
    std::shared_ptr<DragonInfoViewMediator*> self_;
};
