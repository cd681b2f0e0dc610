#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/companions/recruit/reveal/RecPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class RecItemRender;

// The recruit reveal: each award of a recruit's reply in its cell, one after the other, stopping
// for the gained-companion panel at every rare companion.
class RecMediator : public host::TableMediator<RecMediator> {
public:
    static constexpr const char* NAME = "RecMediator";
    static constexpr float kFirstDelay = 0.2f;
    static constexpr float kBurstSeconds = 0.8f;
    static constexpr float kScaleSeconds = 0.2f;
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kItemTail = 0.1f;
    static constexpr float kPollSeconds = 0.1f;
    static constexpr float kEndDelay = 1.0f;
    static constexpr int kCompanionSubType = 19;
    static constexpr int kCloseGuide = 404;

    RecMediator();
    ~RecMediator() override;
    static host::InterestTable<RecMediator> Interests();

    RecPanel* view() const { return panel_.Get(); }
    // A tap on the background: closes once every cell has been shown.
    void OnClickMask();
    void Close();

private:
    void OnOpen(const std::vector<std::string>& entries);
    void Loaded(RecPanel& shown, std::vector<std::string> entries);
    void StopReveal();

    host::Handle<RecPanel> panel_;
    std::shared_ptr<RecMediator*> self_;
};
