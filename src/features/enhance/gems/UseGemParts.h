#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/enhance/gems/GemSysnthesis.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// A gem a quick operation may use: from the bag, with the number chosen of the bag count and a
// button to take one fewer; or from a hole, named by its slot, with a button to take it out. The
// owner decides whether a step is allowed, then calls updateAddGem or updateReduceGem.
class UseGemParts : public DeclaredCell<UseGemParts> {
public:
    host::Button* button = nullptr;
    host::Image* quality = nullptr;
    host::Image* icon = nullptr;
    host::Button* CantUse = nullptr;
    host::Text* Name = nullptr;
    host::Text* Where = nullptr;
    host::Text* num = nullptr;
    host::Button* Unload = nullptr;
    host::Text* UnloadText = nullptr;

    GemSysnthesis Gem;
    std::int32_t gemCount = 0;
    std::function<void(UseGemParts&)> UseGemOnClick;
    std::function<void(UseGemParts&)> CantUseOnClick;
    std::function<void(const GemSysnthesis&)> UnloadOnClick;

    static auto Widgets() {
        using C = UseGemParts;
        return std::array{
            Widget<&C::button>(""),
            Widget<&C::quality>("Content/quality"),
            Widget<&C::icon>("Content/icon"),
            Widget<&C::CantUse>("Content/CantUse"),
            Widget<&C::Name>("Content/Text"),
            Widget<&C::Where>("Content/Image/Text"),
            Widget<&C::num>("Content/num"),
            Widget<&C::Unload>("Content/Unload"),
            Widget<&C::UnloadText>("Content/Unload/Text"),
        };
    }

    // haveUpload false hides the take-fewer button whatever the count (the quick level-up).
    void UpdateGem(const GemSysnthesis& candidate, std::int32_t useCount, bool haveUpload);
    void updateAddGem();
    void updateReduceGem();
    // The bag count of a bag gem's record; 0 for a socketed gem.
    std::int32_t BagCount() const;
    bool IsSocketed() const { return Gem.Position != 0; }

protected:
    void OnBound() override;

private:
    void DrawCount();
};
