#pragma once

#include <array>
#include <map>

#include "features/sworn/mentorship/entry/TSSelectViewType.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The social hub's mentorship tab: one screen holding its three panels (finding a partner, the
// recommendations, the pair's info), of which one is shown at a time. The panels' own mediators
// switch it and find their parts on the panel objects.
class TeacherStudentEntryView : public DeclaredView<TeacherStudentEntryView> {
public:
    static constexpr const char* kAssetName = "TSEntryTemplate";
    static constexpr const char* kPath = "UI/TeacherStudent/TSEntryTemplate";

    // The panels by type: the first three children of the screen's object, in order.
    std::map<TSSelectViewType, host::Handle<host::GameObject>> dicView;

    static auto Widgets() { return std::array<WidgetRow<TeacherStudentEntryView>, 0>{}; }

    // Makes that panel the only active one.
    void showView(TSSelectViewType type);
    // The panel's object; nullptr for a type the screen has no panel of.
    host::GameObject* getView(TSSelectViewType type);

protected:
    void Update() override;

private:
    // Takes the panels from the screen's children once its template is built; a screen built
    // without its layout gets empty panels in their place.
    void TakePanels();
};
