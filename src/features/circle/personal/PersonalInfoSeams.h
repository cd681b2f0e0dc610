#pragma once

#include <functional>
#include <string>

#include "core/seam/Seam.h"

namespace host {
class Component;
}

// What the personal page asks of the subsystems above the circle: the chat's word filter for the
// line of thanks, and the mentorship's IP-location client for "locate me".
struct PersonalInfoSeams : SeamOwner<PersonalInfoSeams> {
    Seam<bool(const std::string& text)> BlMaskWords{this, "BlMaskWords", Provider::Chat};
    // Starts a lookup run by the given component; the answer's province and city reach the
    // callback on the main thread, a failed lookup reaches nothing.
    using Located = std::function<void(const std::string& province, const std::string& city)>;
    Seam<void(host::Component& host, Located located)> Request{this, "Request", Provider::Sworn};
};
