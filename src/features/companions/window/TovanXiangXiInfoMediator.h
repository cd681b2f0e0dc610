#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/companions/model/TovanVO.h"
#include "features/companions/window/TovanXiangXiInfoUI.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}  // namespace host

// The companion detail popup: a snapshot of every attribute of the companion it was opened for.
class TovanXiangXiInfoMediator : public host::TableMediator<TovanXiangXiInfoMediator> {
public:
    static constexpr const char* NAME = "TovanXiangXiInfoMediator";

    TovanXiangXiInfoMediator();
    ~TovanXiangXiInfoMediator() override;
    static host::InterestTable<TovanXiangXiInfoMediator> Interests();

    TovanXiangXiInfoUI* view() const { return view_.Get(); }
    // A value in hundredths of a percent as the popup shows it: 0 is "0.0%", 1234 "12.34%".
    static std::string GetAttributeText(std::int32_t value);
    // The shown text of a row's value, as filled from the companion.
    static std::string ValueText(const TovanVO& vo, const std::string& code);

    void Close();

private:
    void OnShow(const host::Notification& n);
    void OnClosePop();
    void Fill(const TovanVO& vo);
    void InitLocalizationText();

    host::Handle<TovanXiangXiInfoUI> view_;
    std::shared_ptr<TovanXiangXiInfoMediator*> self_;
};
