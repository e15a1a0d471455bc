#pragma once

#include <string>
#include <string_view>

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The longest shop name, in code points, whether typed or read from a save.
inline constexpr int MaxShopNameLength = 30;

/// True when nothing of `name` would show: it is empty, or only white space and invisible characters such as
/// zero-width spaces, joiners and other format characters.
bool IsBlankShopName(std::string_view name);

/// Puts `text` on `label`, or as much of its start as fits there before an ellipsis. Characters made of
/// several code points, such as flags, accented letters and joined emoji, are kept whole.
void ShowFitted(engine::Label& label, std::string text);

}  // namespace game
