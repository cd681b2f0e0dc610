#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/companions/model/TovanVO.h"
#include "features/companions/window/share/TovanShareUI.h"
#include "host/capture/Capture.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class RoleInfoProxy;
namespace host {
class Image;
class Notification;
class Text;
}  // namespace host

// The share card of a companion: filled at once, pictured three seconds later, then settled with
// its buttons to save the picture, hand it to the friend circle or close.
class TovanShareMediator : public host::TableMediator<TovanShareMediator> {
public:
    static constexpr const char* NAME = "TovanShareMediator";
    static constexpr float kPictureDelay = 3.0f;
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kBarWidth = 144;
    static constexpr float kBarHeight = 2;

    TovanShareMediator();
    ~TovanShareMediator() override;
    static host::InterestTable<TovanShareMediator> Interests();

    TovanShareUI* view() const { return view_.Get(); }
    std::shared_ptr<TovanVO> tovanVO;
    bool isCanClose = false;
    std::int32_t playEndCount = 0;
    std::string photoName;
    std::shared_ptr<const host::Picture> screenShot;

    // The picture's file name of a template icon: only letters, digits, "_" and "-" are kept, so
    // that the name stays inside the pictures folder; "tovan" when nothing is left.
    static std::string PhotoNameOf(const std::string& icon);
    // One aptitude's bar and text; a cap of 0 or less draws an empty bar.
    static void SetAptitude(host::Text* text, host::Image* bar, std::int32_t current, std::int32_t cap);

    void InitView();
    void PlayEnd();
    void ScreenShot();
    void SaveScreenShot();
    void Close();
    void ShareCircle();

private:
    void OnShow(const host::Notification& n);
    void Shown(TovanShareUI& shown, std::shared_ptr<TovanVO> companion);
    void BindButtons();
    void SetLabels();
    void TimerEnded();

    RoleInfoProxy* roleInfoProxy = nullptr;
    host::Handle<TovanShareUI> view_;
    std::shared_ptr<TovanShareMediator*> self_;
};
