#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterChatClasses(ClassCatalog& catalog);

// The rich text and the link handler of chat lines as template components.
void RegisterChatLineComponents();

// The recording screen, the voice clips' seams and the default sender of answered uploads.
void RegisterVoice();
