#pragma once

#include <string>
#include <vector>

#include "host/widgets/Graphic.h"
#include "ui/view/BaseUIView.h"

// The marquee: lines that cross the screen one after the other on the Overlay layer; a line leaves
// once it has crossed and its 4 s are over.
class PMDTips : public BaseUIView {
public:
    static constexpr const char* kPath = "UI/PMDTipsTemplate/PMDTipsTemplate";
    static constexpr float kSpeed = 2;
    static constexpr float kLineSpacing = 1024;
    static constexpr double kLineSeconds = 4;

    host::Image* PmdtipsBgObj = nullptr;
    std::vector<host::Handle<host::GameObject>> listTips;
    float endPosX = 1200;

    // An empty text is ignored.
    static void ShowPopTips(const std::string& text);
    // The open marquee, or none.
    static PMDTips* PMDTipsScriptInstance();
    static void ResetForTests();

    void AddLine(const std::string& text);

protected:
    void Update() override;
};
