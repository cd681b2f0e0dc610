#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The marquee: lines that cross the screen one after the other on the Overlay layer; a line leaves
// once it has crossed and its 4 s are over.
class PMDTips : public DeclaredView<PMDTips> {
public:
    static constexpr const char* kPath = "UI/PMDTipsTemplate/PMDTipsTemplate";
    static constexpr float kSpeed = 2;
    static constexpr float kLineSpacing = 1024;
    static constexpr double kLineSeconds = 4;

    host::Image* PmdtipsBgObj = nullptr;
    std::vector<host::Handle<host::GameObject>> listTips;
    float endPosX = 1200;

    // The line template: its backing, hidden, copied for every line.
    static auto Widgets() { return std::array{Widget<&PMDTips::PmdtipsBgObj>("PMDTipsBg")}; }

    // An empty text is ignored.
    static void ShowPopTips(const std::string& text);
    // The open marquee, or none.
    static PMDTips* PMDTipsScriptInstance();
    static void ResetForTests();

    void AddLine(const std::string& text);

protected:
    void Update() override;
};
