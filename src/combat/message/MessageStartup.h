#pragma once

// The world's scene messages reach combat through its seams: a character placed by the server
// (18102) forgets the server commands still queued for it.
void InstallMessageSeams();
