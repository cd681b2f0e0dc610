/*
 * Draws a random UUID; its 36 characters and the terminator fill text.
 */
#include "host/system/Guid.h"

#include <uuid/uuid.h>

namespace host {

std::string Guid::NewText() {
    uuid_t value;
    uuid_generate_random(value);
    char text[37];
    uuid_unparse_lower(value, text);
    return text;
}

}  // namespace host
