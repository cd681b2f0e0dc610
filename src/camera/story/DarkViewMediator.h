#pragma once

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "ui/view/DeclaredView.h"

#include <array>

// The plain dark overlay shown while a cutscene changes the scene.
class DarkView : public DeclaredView<DarkView> {
public:
    static constexpr const char* kAssetName = "DarkView";
    static std::array<WidgetRow<DarkView>, 0> Widgets() { return {}; }
};

// Shows the dark screen on "SHOW_DARKVIEW" and closes it on "CLOSE_DARKVIEW".
class DarkViewMediator : public host::TableMediator<DarkViewMediator> {
public:
    static constexpr const char* NAME = "DarkViewMediator";
    static constexpr const char* kPath = "UI/DarkView/DarkView";

    DarkViewMediator();
    static host::InterestTable<DarkViewMediator> Interests();

    void Show();
    void Close();
};
