#pragma once
// The room editors, added by the room to its object "House": the large interior editor
// (InteriorChanger), the small-interior editor (SmallInteriorChanger), the floor/carpet/wallpaper
// patterns (RoomChanger), the theme change (RoomThemeChanger) and the catnip points
// (FavoritePointEditor). Each receives what it edits in place (the active room's arrays, the
// room's placements) and calls OnFinished once when it closes; a theme purchase reloads the room
// instead.
#include "room/decoration/FavoritePointEditor.h"
#include "room/decoration/InteriorChanger.h"
#include "room/decoration/RoomChanger.h"
#include "room/decoration/RoomThemeChanger.h"
#include "room/decoration/SmallInteriorChanger.h"
