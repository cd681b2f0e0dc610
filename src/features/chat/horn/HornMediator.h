#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/IdValueVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class HornView;

// Puts horn lines, marquee notices and other announcements on the horn bar, opening it first when
// it is closed. Texts that arrive while the bar's screen is still loading wait here and reach the
// bar, in order, once it is up.
class HornMediator : public host::TableMediator<HornMediator> {
public:
    static constexpr const char* NAME = "HornMediator";
    static constexpr const char* kPath = "UI/Horn/HornBarTemplate";
    // Roles below this level see no horn bar.
    static constexpr std::int32_t kLeastLevel = 2;

    using HornText = IdValueVO<std::string, std::string, bool>;

    HornMediator();
    ~HornMediator() override;
    static host::InterestTable<HornMediator> Interests();

    HornView* view() const { return view_.Get(); }
    // Texts waiting for the bar's screen.
    std::size_t waiting() const { return waiting_.size(); }

private:
    void OnShow(const HornText& text);
    void OnViewReady(HornView& view);

    host::Handle<HornView> view_;
    std::vector<HornText> waiting_;
    std::shared_ptr<HornMediator*> self_;
};
