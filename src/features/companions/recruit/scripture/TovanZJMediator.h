#pragma once

#include <cstdint>
#include <memory>

#include "features/companions/recruit/scripture/TovanZJPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

struct TaixuanjingPo;

// The scripture panel: opens on the next level to open (or the last), pages through the levels,
// redraws on bag and scripture changes and opens the next level when its conditions and materials
// hold. The flags are those of the level shown last; the confirm button acts on them.
class TovanZJMediator : public host::TableMediator<TovanZJMediator> {
public:
    static constexpr const char* NAME = "TovanZJMediator";
    static constexpr const char* kSuccessEffect = "UI_TMCG";

    TovanZJMediator();
    ~TovanZJMediator() override;
    static host::InterestTable<TovanZJMediator> Interests();

    bool fitCondi = true;
    bool matCondi = true;
    std::int32_t currentID = 0;
    TovanZJPanel* view() const { return view_.Get(); }

    void ShowPanelInfo(const TaixuanjingPo& level);
    // Shows the level of that id; nothing calls it.
    void ShowById(std::int32_t id);
    void OnClickLeft();
    void OnClickRight();
    void OnClickConfirm();
    void Close();

private:
    void OnOpen();
    void Shown(TovanZJPanel& panel);
    void OnParcel();
    void OnZjInfo(bool opened);
    void RefreshShown();

    host::Handle<TovanZJPanel> view_;
    std::shared_ptr<TovanZJMediator*> self_;
};
