#pragma once

#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Text;
}

// Puts the localised text of its key on its object's text at the first frame.
class Localized : public host::Component {
public:
    // Sets the object's text to the key's text.
    void ResetTextValue(const std::string& key);

    std::string m_keyOfValue;

protected:
    void Start() override;

private:
    host::Handle<host::Text> m_text;
};

// A marker placed on text objects; nothing reads it.
class LocalizationFlags : public host::Component {
public:
    bool localization = true;
};
