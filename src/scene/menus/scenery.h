// The illustrated, gently moving backgrounds of the menus.
#pragma once

#include "scene/kit/kit.h"

namespace scene {

inline const Sprite& MenuSprite(std::string_view name) { return Atlas::Load("Menu").Get(name); }

// 0 on a screen of 9:16 or taller, rising to 1 on the squattest that the game accepts, 3:4. Such a screen has
// too little height for the home page at its full size.
float Squatness();

// The beach under the game's logo. The splash, the loading screen and the home page all stand on it, so that
// start-up is one unbroken picture.
void AddSeaside(Node& page);
// The sea bed, with fish and bubbles.
void AddLagoon(Node& page);
void AddPageTitle(Node& page, std::string title);
// The game's mascot, rocking on its legs.
void AddCrab(Node& parent, Vec2 position, float scale);

}  // namespace scene
