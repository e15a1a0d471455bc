/*
 * Supplies the two pictures that text can show inline, a coin painted in code and an emoji; their
 * order in the installed list fixes the index of each.
 */
#include "content/ui/theme.h"

#include "content/kit/pictures.h"

namespace content::ui {

const engine::Sprite& DollarSprite() {
    return SharedPicture("Dollar", [] {
        Painter coin(96, 96, palette::Green.WithAlpha(0));
        // The darker disc shows as a rim 8 wide, 46 less 38.
        coin.Disc({48, 48}, 46, Darker(palette::Green, 0.2f));
        coin.Disc({48, 48}, 38, palette::Green);
        coin.Text({20, 19, 56, 58}, "$", palette::White);
        return coin.bitmap;
    });
}

engine::Sprite PremiumSprite() {
    return engine::EmojiSprite(U'\U0001F48E');
}

void InstallInlineSprites() {
    engine::SetInlineSprites({DollarSprite(), PremiumSprite()});
}

}  // namespace content::ui
