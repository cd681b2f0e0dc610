#pragma once

#include <cstdint>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class PlayerLevelUpUIView;

// Shows the level-up popup on every level the server reports, with the level-up sound for the
// first of a run, and takes it down 2.5 s after it loaded.
class PlayerLevelUpMediator : public host::TableMediator<PlayerLevelUpMediator> {
public:
    static constexpr const char* NAME = "PlayerLevelUpMediator";
    static constexpr const char* kSound = "LevelUp";
    static constexpr const char* kSoundFolder = "Assets/Kelvast/Audio/UI";

    PlayerLevelUpMediator();
    static host::InterestTable<PlayerLevelUpMediator> Interests();

    // The open popup, or nullptr.
    PlayerLevelUpUIView* levelupView() const { return levelupView_.Get(); }

    void OnLevelUp(std::int32_t lv);
    void showView(int lv);
    void refreshView(int lv);

private:
    void Finish(PlayerLevelUpUIView& view);

    host::Handle<PlayerLevelUpUIView> levelupView_;
    host::Handle<PlayerLevelUpUIView> newLevelUpView;
};
