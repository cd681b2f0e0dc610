/*
 * Sets id and count to 2, replacing the header's zeros.
 */
#include "features/guildwar/boss/suzerainItem.h"

suzerainItem::suzerainItem() : id(2), count(2) {}
