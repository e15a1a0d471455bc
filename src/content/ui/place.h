#pragma once

#include "engine/canvas/place.h"

namespace content::ui {

using engine::place::AddGroup;
using engine::place::Bottom;
using engine::place::Height;
using engine::place::Inset;
using engine::place::Left;
using engine::place::Middle;
using engine::place::Place;
using engine::place::Right;
using engine::place::SetPlace;
using engine::place::Share;
using engine::place::Size;
using engine::place::Span;
using engine::place::Tall;
using engine::place::Top;
using engine::place::Wide;
using engine::place::Width;

}  // namespace content::ui
