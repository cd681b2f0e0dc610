#include "features/activity/ActivityText.h"

namespace ActivityText {

std::string Fill(std::string format, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (std::size_t at = format.find(mark); at != std::string::npos;
             at = format.find(mark, at + value.size()))
            format.replace(at, mark.size(), value);
    }
    return format;
}


}  // namespace ActivityText
