#pragma once

// Lets screen and cell templates carry the photo mode's components by name.
void RegisterPhotoComponents();
