#pragma once

#include <array>
#include <vector>

#include "ui/view/DeclaredCell.h"

struct JackpotInfoVO;
namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The jackpot panel of the practice screen: the first three winners and the pool in digits.
class JackPot : public DeclaredCell<JackPot> {
public:
    static constexpr int kRows = 3;
    static constexpr int kDigits = 5;

    host::Button* CloseBtn = nullptr;
    // Units first.
    std::vector<host::Image*> NumImageList;
    std::vector<host::Text*> NameList;
    std::vector<host::Text*> NumList;

    static auto Widgets() { return std::array{Widget<&JackPot::CloseBtn>("Bg/CloseBtn")}; }

    void UpdateJackPot(const JackpotInfoVO& record);

protected:
    void OnBound() override;
};
