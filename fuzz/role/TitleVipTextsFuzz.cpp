// Random table texts through what the titles screen and the VIP page split: the first byte picks
// the text, 0 a title's `attribute` (entries of an attribute id and a value), 1 a VIP level's
// `present` (entries of an item id and a count). Each reads into entries or skips what is not one,
// never a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <string>

#include "role/VipSVO.h"
#include "role/screens/titles/TitleItemRender.h"
#include "role/screens/vip/VipCellItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        std::size_t kept = 0;
        for (const TitleItemRender::AttributeEntry& entry : TitleItemRender::ParseAttribute(text))
            kept += entry.value.size();
        if (kept > text.size()) __builtin_trap();
    } else {
        VipPo row;
        row.present = text;
        if (const auto packages = VipSVO(row).ParsePackages())
            for (const std::string& entry : *packages)
                if (const auto gift = VipCellItem::ParseGift(entry);
                    gift && entry.find('|') == std::string::npos)
                    __builtin_trap();
    }
    return 0;
}
