#pragma once

#include <array>
#include <vector>

#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The retrial's choice of a favourite question kind: one button per kind, named by its number.
class ImerialExamRetrialView : public DeclaredView<ImerialExamRetrialView> {
public:
    static constexpr const char* kAssetName = "ImperialExamRetrialTemplate";
    static constexpr const char* kUIPath = "UI/ImperialExamination/ImperialExamRetrialTemplate";
    static constexpr std::size_t kKinds = 5;

    host::Button* close = nullptr;

    static auto Widgets() {
        using V = ImerialExamRetrialView;
        return std::array{Widget<&V::close>("close")};
    }

    // The kind buttons in their order: the template's children named by a number, or the five
    // kinds' own when it has none.
    std::vector<host::Button*> btns();
    // The caption of the button at position 1, 2, ...: the kind of that number, sports past five.
    static const char* KindLabel(std::size_t position);
};
