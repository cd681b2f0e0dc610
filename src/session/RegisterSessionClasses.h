#pragma once

class ClassCatalog;

// Files the session layer's decoders: the server's error and tip messages.
void RegisterSessionClasses(ClassCatalog& catalog);
