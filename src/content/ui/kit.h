#pragma once

// Everything that a screen's layout is built from.
#include "content/ui/containers.h"
#include "content/ui/controls.h"
#include "content/ui/elements.h"
