#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "features/circle/photo/little/LitterInterfaceView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Opens and drives the little interface: its entry and camera buttons, the eye button that hides
// the choice buttons or the bottom bar, and the frame and stickers the bottom bar picks.
class LittleInterMediator : public host::TableMediator<LittleInterMediator> {
public:
    static constexpr const char* NAME = "LittleInterMediator";

    LittleInterMediator();
    ~LittleInterMediator() override;
    static host::InterestTable<LittleInterMediator> Interests();

    LitterInterfaceView* View() const { return m_view.Get(); }
    // True while the eye button toggles the choice buttons, false while it toggles the bar.
    bool m_eyeShow = true;

    void ShowView();
    void CloseOnClick();
    void CloseView() { CloseOnClick(); }
    void AddFrameItem(const std::vector<std::string>& list);
    void AddTieZhiItem(const std::vector<std::string>& list);

    // What the picture button hands the bottom bar: its seven tabs, of which the frame and the
    // sticker tabs put pictures on the photo.
    static std::vector<std::any> BottomBarBody();

private:
    void Bind(LitterInterfaceView& view);
    void OnHideButtons();
    void OnShowButtons();
    void OnCamera();
    void OnEye();
    void OnPicture();

    host::Handle<LitterInterfaceView> m_view;
    std::shared_ptr<LittleInterMediator*> self_;
};
