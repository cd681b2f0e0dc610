/*
 * Hands the text and values straight to TextFormat's positional formatter.
 */
#include "features/shops/market/StallText.h"

#include "base/text/TextFormat.h"

std::string FormatStallText(std::string text, const std::vector<std::string>& values) {
    return TextFormat::FormatPositional(text, values);
}
