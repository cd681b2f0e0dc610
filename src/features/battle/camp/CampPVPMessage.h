#pragma once

// The second decoder class of the camp PvP protocol. It reads nothing: the camp PvP messages the
// client knows are read by CampMessage, and no command id is bound here.
class CampPVPMessage {};
