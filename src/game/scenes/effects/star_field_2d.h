#pragma once

// The star field lives with the other story props.
#include "game/scenes/story/star_field.h"
