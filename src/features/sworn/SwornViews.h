#pragma once

// Files the sworn screens and cells with the view loader and the template components.
void RegisterSwornViews();
