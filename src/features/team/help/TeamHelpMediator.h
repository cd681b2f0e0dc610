#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class TeamHelpPanel;
class TeamProxy;

// The help-support window: opened from the chat bar, redrawn whenever the server reports the
// setting or the help count, it starts help support with the chosen options (never while in a
// team) and stops it.
class TeamHelpMediator : public host::TableMediator<TeamHelpMediator> {
public:
    static constexpr const char* NAME = "TeamHelpMediator";

    TeamHelpMediator();
    ~TeamHelpMediator() override;
    static host::InterestTable<TeamHelpMediator> Interests();

    void OnOpen();
    void OnUpdate();
    void Draw();
    void Start();
    void Stop();
    void Close();

    TeamHelpPanel* panel() const { return panel_.Get(); }

    // The value of pair `pair` (counted from 1) of a "key|value,key|value" parameter text; none when the
    // text has no such pair or its value is no number.
    static std::optional<std::int32_t> PairValue(const std::string& text, std::size_t pair);

    TeamProxy* m_TeamProxy = nullptr;

private:
    TeamProxy* Team();

    host::Handle<TeamHelpPanel> panel_;
    std::shared_ptr<TeamHelpMediator*> self_;
};
