#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/dungeons/dreamland/DreamlandEnd.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class Timer;
struct DreamlandEndData;

// The dreamland's end panel: a count-down that picks the middle card unless the player picks
// first, the server's answer laid on the cards, and taking all three for gold ingots.
class DreamlandEndMediator : public host::TableMediator<DreamlandEndMediator> {
public:
    static constexpr const char* NAME = "DreamlandEndMediator";
    static constexpr const char* kPath = "UI/QOVActivity/Dreamland of Heavenly host/DreamlandEnd";
    // The card the count-down picks.
    static constexpr std::int32_t kDefaultCard = 2;

    DreamlandEndMediator();
    ~DreamlandEndMediator() override;
    static host::InterestTable<DreamlandEndMediator> Interests();

    DreamlandEnd* View() const { return m_view.Get(); }

    // A pick of card 1 to 3 by the player or the count-down.
    void OnPick(std::int32_t card);
    void OnClickAll();
    void OnClickQuit();
    void Close();

    std::int32_t awardBtn_num = 0;
    std::int32_t needResourcePoint = 0;
    std::int32_t curTime = 0;
    std::shared_ptr<Timer> timer;

private:
    void Open();
    void OnLoaded(DreamlandEnd& view);
    void OnAward(const DreamlandEndData& data);
    void StartCountDown();
    void StopCountDown();
    void OnTick();
    void PlaceItem(std::int32_t card, const std::string& drop);

    host::Handle<DreamlandEnd> m_view;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<DreamlandEndMediator*> self_ = std::make_shared<DreamlandEndMediator*>(this);
};
