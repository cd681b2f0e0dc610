// Outside quick-time rows: a table document, each row's button places, hint place and button
// count read as the quick-time screen reads them. Whatever the document holds, it parses or is
// refused, and the readings keep their shape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "camera/story/QtePo.h"
#include "core/data/StaticDataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string document(reinterpret_cast<const char*>(data), size);
    try {
        for (const QtePo& row : QtePo::XmlParse(document)) {
            const auto positions = QtePo::getBtnPos(row.buttonPos);
            if (!row.buttonPos.empty() && positions.empty()) std::abort();
            (void)QtePo::getPosByStr(row.picturePos);
            if (row.buttonClickUpPic.empty() != (row.buttonCount() == 0)) std::abort();
        }
    } catch (const StaticDataError&) {
    }
    return 0;
}
