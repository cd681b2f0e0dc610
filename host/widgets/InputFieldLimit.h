#pragma once

namespace host {

class InputField;

// The most characters (code points) any input field holds, whatever its own characterLimit says
// (0 there: none of its own): the application sets it from what its fields' texts must fit in.
// 0, the start, is none.
void SetDefaultCharacterLimit(int limit);
int DefaultCharacterLimit();
// The limit the field holds its text to: its own, within the default; 0 when neither sets one.
int EffectiveCharacterLimit(const InputField& field);

}  // namespace host
