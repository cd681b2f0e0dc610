#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/soulstone/model/SoulStoneRecords.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class SoulStoneProxy;
namespace host {
class GameObject;
}  // namespace host

// A suit button of the codex (type 1: lock, recommended mark and worn-part count) or of the stage
// advance (any other type: three stars, lit up to the suit's stage).
class SuitCommponentBtn : public DeclaredCell<SuitCommponentBtn> {
public:
    static constexpr const char* kType = "SuitCommponentBtn";
    static constexpr int kCodexLook = 1;

    host::Button* ChooseBtn = nullptr;
    host::GameObject* Select = nullptr;
    host::GameObject* Lock = nullptr;
    host::GameObject* Recommend = nullptr;
    host::Image* Icon = nullptr;
    host::Text* Name = nullptr;
    host::Text* SuitNum = nullptr;
    std::array<host::GameObject*, 3> StarList{};

    std::int32_t SuitId = 0;
    std::int32_t Rank = 0;
    SoulStoneSuitAffixVO AffixVo;
    std::function<void(std::int32_t)> ChooseBtnCallBack;
    SoulStoneProxy* soulStoneProxy = nullptr;

    static auto Widgets() {
        using C = SuitCommponentBtn;
        return std::array{
            Widget<&C::ChooseBtn>(""),      ObjectAt<&C::Select>("Select"),
            ObjectAt<&C::Lock>("Lock"),     ObjectAt<&C::Recommend>("Recommend"),
            Widget<&C::Icon>("Icon"),       Widget<&C::Name>("Name"),
            Widget<&C::SuitNum>("SuitNum"),
        };
    }

    void UpdateSuitCommponent(const SoulStoneSuitAffixVO& vo, int type);
    void UpdateSelect(bool select);
    void OnClick();
    // The lit star of star k (the first child of its "StarD" object).
    host::GameObject* LitStar(std::size_t k) const;

protected:
    void Start() override { Bind(); }
    void OnBound() override;
};
