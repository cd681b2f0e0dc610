#pragma once

// The envelope model answers the HUD's chat bar (the grabbable count, the quick grab) and the bag's
// envelope item (the audience of the sending screen); neither may include the chat subsystem's
// envelopes, so the registry joins them.
void InstallRedEnvelopeSeams();
