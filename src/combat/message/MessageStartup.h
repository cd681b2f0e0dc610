#pragma once

// The world's scene messages reach combat through its seams: a character placed by the server
// (18102) forgets the server commands still queued for it, and a change of duel mode,
// selectability or camps makes the friend-or-foe identities be worked out again.
void InstallMessageSeams();
