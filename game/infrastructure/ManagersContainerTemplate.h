#pragma once
#include "engine/core/Template.h"

namespace game {

// The template every ManagerRunner is given: a root object carrying ManagersContainer.
engine::Template MakeManagersContainerTemplate();

}  // namespace game
