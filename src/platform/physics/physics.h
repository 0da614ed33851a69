#pragma once

// Everything that a component needs from physics.

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
