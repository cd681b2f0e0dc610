/*
 * Hands a localised format and its values to the shared positional formatter.
 */
#include "features/activity/ActivityText.h"

#include "base/text/TextFormat.h"

namespace ActivityText {

std::string Fill(std::string format, std::initializer_list<std::string> values) {
    return TextFormat::FormatPositional(format, values);
}


}  // namespace ActivityText
