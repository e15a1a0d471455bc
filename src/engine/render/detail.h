#pragma once

namespace engine {

/// How finely the world is drawn. The lower quality level is for machines that can only just draw the
/// station: there the driver's time goes on each triangle and each value that it carries to the pixels, so
/// it sheds those where a player misses them least.
struct Detail {
    float pictureScale = 1;  ///< Of the world's picture to the screen, along each side.
    /// Things narrower than so many of the world's pixels are left out.
    float smallestPixels = 3;
    /// The same for what stands behind others like it.
    float smallestBehindPixels = 3;
    /// A group under a `OneBlockAfar` narrower than so many pixels is drawn as one box, unless it lies within
    /// `wholeWithinMetres` or holds what is outlined. The goods of a shelf span half a metre at most, which a
    /// small picture sees as narrow from two metres off; a player tells them apart there all the same, and
    /// picks one out by its outline from anywhere. Those groups are few.
    float blockPixels = 0;
    float wholeWithinMetres = 0;
    /// Loose things narrower than `speckPixels` lose their triangles that cover less than `sliverPixels`, in
    /// square pixels: the edge-on and the tiny, which paint a pixel here and there. Larger things keep them,
    /// and so do those cut so finely that they are made of little else. Things drawn in their coarser shape
    /// lose them too once narrower than `coarseSpeckPixels`, however finely cut: so small, that shape loses
    /// nothing with them.
    float speckPixels = 0;
    float coarseSpeckPixels = 24;
    float sliverPixels = 2;
    /// Without, the sun reaches everywhere that faces it.
    bool sunShadows = true;
    /// Drawing in software, things that are not scenery work their light out at their corners only, as fine
    /// pieces always do there. They are small beside the pools of lamp light, which large surfaces need to
    /// show. A GPU lights every pixel of everything.
    bool looseThingsLitAtCorners = false;
    /// What is cut out of a picture, painted lettering most of all, covers each pixel in part: it is blended
    /// over what lies behind it, after the sky. Where a pixel is all in or all out, small letters lose their
    /// thin strokes once the picture is smaller than the screen.
    bool smoothCutouts = false;
};

/// Of the current quality level.
const Detail& WorldDetail();

}  // namespace engine
