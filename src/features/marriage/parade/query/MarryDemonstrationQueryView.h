#pragma once

#include <array>
#include <optional>

#include "features/marriage/parade/MarryDemonstrationVO.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// Who parades and how long the parade has left: the couple's small heads and names, and a
// count-down to ten minutes after the start that runs while the window lives.
class MarryDemonstrationQueryView : public DeclaredView<MarryDemonstrationQueryView> {
public:
    static constexpr const char* kAssetName = "MarryQuery";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryQuery";

    host::Image* imgHusBand = nullptr;
    host::Image* imgWife = nullptr;
    host::Text* txtHusband = nullptr;
    host::Text* txtWife = nullptr;
    host::Text* txtTimeLeft = nullptr;
    host::Button* btnClose = nullptr;
    host::Button* btnMask = nullptr;
    std::optional<MarryDemonstrationVO> data;

    static auto Widgets() {
        using V = MarryDemonstrationQueryView;
        return std::array{
            Widget<&V::imgHusBand>("Anchor/HeadBG/HeadHusband/Head"),
            Widget<&V::imgWife>("Anchor/HeadBG/HeadWife/Head"),
            Widget<&V::txtHusband>("Anchor/HeadBG/HeadHusband/TxtName"),
            Widget<&V::txtWife>("Anchor/HeadBG/HeadWife/TxtName"),
            Widget<&V::txtTimeLeft>("Anchor/TxtEnd/Value"),
            Widget<&V::btnClose>("Anchor/CommonTitle/BtnClose/Close"),
            Widget<&V::btnMask>("Anchor/BtnMask"),
        };
    }

    // Writes the couple; the time left is the count-down's to write.
    void SetData(const MarryDemonstrationVO& parade);
    // "MM:SS" of the minutes and seconds components of a span, each with its sign.
    static std::string FormatTimeLeft(std::int64_t milliseconds);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void StartCountDown();
    host::Task CountDown();

    bool started_ = false;
};
