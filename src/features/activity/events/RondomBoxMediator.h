#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "glm/vec3.hpp"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class RandomBoxUI;

// The random event's box: the question with its two answers, then the outcome with its rewards
// laid out by their number, or the state without a reward.
class RondomBoxMediator : public host::TableMediator<RondomBoxMediator> {
public:
    static constexpr const char* NAME = "RondomBoxMediator";
    static constexpr const char* kPath = "UI/RandomBoxEvent/RandomBoxUI";

    RondomBoxMediator();
    ~RondomBoxMediator() override;
    static host::InterestTable<RondomBoxMediator> Interests();

    RandomBoxUI* view() const { return view_.Get(); }
    std::int32_t eventId() const { return eventId_; }

    // Where reward i of n sits; nullopt past the layout (more than five, or i not below n).
    static std::optional<glm::vec3> CellPosition(std::size_t n, std::size_t i);

private:
    void OnShow(std::int32_t eventId);
    void OnClose();
    void OnRefreshReward(const std::string& body);
    void OnViewReady(RandomBoxUI& view);
    void FillQuestion(RandomBoxUI& view);
    void Answer(std::int32_t answer);

    std::int32_t eventId_ = 0;
    host::Handle<RandomBoxUI> view_;
    std::shared_ptr<RondomBoxMediator*> self_;
};
