/*
 * Declares the camp banner with its two images and a task for closing itself, so the normal case
 * needs no hide notification. One can still arrive earlier: the proxy sends it when a raid has no
 * opponent or the player leaves the camp.
 */
#pragma once

#include <array>

#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The banner that tells the player its camp; it closes itself 3 s after it starts.
class ActivityHundredJoinCampView : public DeclaredView<ActivityHundredJoinCampView> {
public:
    static constexpr const char* kAssetName = "ActivityHundredJoinCampTemplate";
    static constexpr const char* kPath = "UI/ActivityHundred/ActivityHundredJoinCampTemplate";
    static constexpr double kShownSeconds = 3.0;

    host::Image* campIcon = nullptr;
    host::Image* campName = nullptr;

    static auto Widgets() {
        using V = ActivityHundredJoinCampView;
        return std::array{Widget<&V::campIcon>("CampIcon"), Widget<&V::campName>("CampName")};
    }

protected:
    void Start() override;

private:
    host::Task CloseLater();
};
