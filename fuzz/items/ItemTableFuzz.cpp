// Random text as the item tables. The first byte picks the table: 0 the item table (then every
// row's colour, name and level texts), 1 the heirlooms, 2 compose recipes, 3 suits, 4 the
// currency shop. Each text parses or fails as a table error (a broken document, a broken gem or
// market pair), never a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "core/records/NewItemPo.h"
#include "features/items/model/ChuanjiabaoPo.h"
#include "features/items/model/ComposePo.h"
#include "features/items/model/EquipSuitPo.h"
#include "features/shops/RmbShopPo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] % 5) {
            case 0:
                for (const NewItemPo& row : NewItemPo::XmlParse(text)) {
                    (void)row.GetQualityHexColor();
                    (void)row.GetQualityHexColorName("+1");
                    (void)row.GetQualityIconImgName();
                    (void)row.GetLegendLevel();
                }
                break;
            case 1:
                (void)ChuanjiabaoPo::XmlParse(text);
                break;
            case 2:
                (void)ComposePo::XmlParse(text);
                break;
            case 3:
                (void)EquipSuitPo::XmlParse(text);
                break;
            default:
                (void)RmbShopPo::XmlParse(text);
                break;
        }
    } catch (const std::exception&) {
    }
    return 0;
}
