#pragma once

class ClassCatalog;

// Files the classes of the world subsystem (its decoders and head-bar templates) and fills the seams
// it provides: the previews' models, the head-bar redraws of the scene messages, the role model's
// view of the hero and the characters.
void RegisterWorldClasses(ClassCatalog& catalog);
