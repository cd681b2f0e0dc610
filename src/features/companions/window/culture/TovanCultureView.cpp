/*
 * Completes the fostering tab's binding with the parts the static table leaves out: six aptitude
 * rows whose paths are built from keys, and three item cells made on their holder objects.
 */
#include "features/companions/window/culture/TovanCultureView.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

namespace {

// The aptitudes' element names, in the order of the view's arrays.
constexpr const char* kAptitudeKeys[TovanCultureView::kAptitudes] = {"gjzz", "fyzz", "blzz",
                                                                     "sjzz", "jzzz", "jrzz"};

}  // namespace

void TovanCultureView::BindParts() {
    DeclareWidgets();
    // materialCell doubles as the done mark, so a second call makes no further cells.
    if (materialCell) return;
    for (std::size_t i = 0; i < kAptitudes; ++i) {
        const std::string key = kAptitudeKeys[i];
        // Key gjzz gives Content/txt_gjzz_value.
        values[i] = &DeclareWidget<host::Text>("Content/txt_" + key + "_value");
        bars[i] = &DeclareWidget<host::Image>("Content/img_" + key + "_exp");
        barBackgrounds[i] = &DeclareWidget<host::Image>("Content/img_" + key + "_expBg");
    }
    materialCell = ItemCellView::Create({}, CultureMaterialBtn);
    normalCell = ItemCellView::Create({}, NormalFragment);
    universalCell = ItemCellView::Create({}, UniversalFragment);
}
