#pragma once

#include "engine/scene/component.h"

// The widgets that screens hold handles to, declared so that their headers stay light.
namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class ScrollView;
class Slider;
class Tab;
class TabGroup;
class TextField;
class Toggle;
class View;
}  // namespace engine
