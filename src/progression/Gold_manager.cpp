/*
 * Registers Gold_manager as a scene component with an empty schema description.
 */
#include "progression/Gold_manager.h"

#include "platform/scene/ComponentRegistry.h"

void Gold_manager::describe(platform::Schema<Gold_manager>&) {}

SOULRUN_COMPONENT(Gold_manager)
