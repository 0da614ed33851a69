/*
 * Breaks sprites, shapes and pictures down into textured polygons for a draw list. Lengths are in
 * the painter's own space until `polygon` moves them through `state.space` to pixels; stamps from
 * the atlas are in pixels already, so `state.density` converts between the two. `polygon` applies
 * `cuts` before that move and `state.clip` after it, then greys and fades the colours. Whoever
 * paints sets `state` first, and `outline` and `spare` are buffers that each polygon overwrites.
 */
#include "platform/ui/painter.h"

#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/ui/atlas.h"
#include "platform/ui/sprite_layer.h"
#include "platform/ui/stamps.h"

namespace brindlemoor::ui {
namespace {

/// The middle of an icon, in ems from the left end of its baseline.
constexpr Vec2 iconCenter{0.5f, 0.375f};

float shorterSide(const Box& box) { return std::min(box.size().x, box.size().y); }

/// The direction at that many turns clockwise from straight up.
Vec2 clockwise(float turns) { return {std::sin(turns * 2 * math::pi), std::cos(turns * 2 * math::pi)}; }

}  // namespace

// Finds how much of each axis leads from the origin to the point. With axes (2, 0) and (0, 2) and
// origin (10, 10), the point (14, 16) gives (2, 3). Axes that are parallel or nearly zero span no
// area, so there is no answer.
std::optional<Vec2> Space::inverse(Vec2 point) const {
  const float area = x.x * y.y - x.y * y.x;
  if (std::abs(area) < 1e-9f) return {};
  const Vec2 from = point - origin;
  return Vec2(from.x * y.y - from.y * y.x, from.y * x.x - from.x * x.y) / area;
}

Painter::Painter(render::DrawList& list, float pixelsPerUnit)
    : state{Space::scaled(pixelsPerUnit), pixelsPerUnit}, list(list), atlas(scene::service<Atlas>()) {}

void Painter::sprite(const Sprite& sprite, const Box& whole, Color tint) {
  if (tint.a * state.alpha <= 0) return;
  if (!sprite) shape({}, whole, tint);
  for (const SpriteLayer& layer : sprite.layers()) {
    const Box box = layer.boxIn(whole);
    const float side = shorterSide(box);
    if (side <= 0) continue;
    if (const auto* panel = std::get_if<Shape>(&layer.content)) {
      shape(*panel, box, tint);
    } else if (const auto* thing = std::get_if<SpriteLayer::Emoji>(&layer.content)) {
      emoji(thing->text, box.center(), side, tint);
    } else if (const auto* icon = std::get_if<SpriteLayer::Glyph>(&layer.content)) {
      const Vec2 pen = snapped(box.center() - iconCenter * side);
      // The outlined glyph goes first, so that the plain one lies on top of it.
      if (icon->outline > 0)
        glyph(Face::Icons, char32_t(icon->icon), pen, side, icon->outline, icon->outlineColor * tint);
      glyph(Face::Icons, char32_t(icon->icon), pen, side, 0, icon->color * tint);
    } else if (const auto* words = std::get_if<SpriteLayer::Words>(&layer.content)) {
      tintedText(words->text, box, words->style, words->color, tint);
    } else if (const auto* image = std::get_if<SpriteLayer::Picture>(&layer.content)) {
      picture(image->texture, box, image->radius, tint);
    }
  }
}

// Each cut keeps the side that its normal points to, and `cuts` holds only while the sprite is
// drawn, or later drawing would be cut too.
void Painter::filledSprite(const Sprite& picture, const Box& box, Color tint, Fill fill, float amount) {
  const auto drawCut = [&](std::initializer_list<Cut> kept) {
    cuts = kept;
    sprite(picture, box, tint);
    cuts.clear();
  };
  // Two half planes meet in a sector of at most half a turn, so a larger one is drawn in two
  // parts. An amount of 0.75 gives the right half, then the bottom left quarter.
  const auto drawSector = [&](float from, float to) {
    drawCut({{box.center(), clockwise(from + 0.25f)}, {box.center(), clockwise(to - 0.25f)}});
  };
  if (amount <= 0) return;
  if (amount >= 1) {
    sprite(picture, box, tint);
  } else if (fill == Fill::Radial) {
    drawSector(0, std::min(amount, 0.5f));
    if (amount > 0.5f) drawSector(0.5f, amount);
  } else {
    drawCut({{box.at(Vec2(amount)), fill == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1)}});
  }
}

void Painter::picture(const render::TexturePtr& texture, const Box& box, float radius, Color tint, const Space& view) {
  if (shorterSide(box) <= 0) return;
  radius = std::min(radius, shorterSide(box) / 2);
  // Larger corners get more segments, but only by the square root: a radius of 16 pixels gives 6.
  const int steps = std::clamp(int(std::sqrt(radius * state.density) * 1.5f), 1, 16);
  const Box centers = box.inset(radius);
  std::vector<Corner> corners;
  float turns = 0;
  for (const Vec2& corner : {anchor::topRight, anchor::bottomRight, anchor::bottomLeft, anchor::topLeft}) {
    // Without a radius a single point per corner is enough, which leaves a plain quad.
    for (int step = 0; step <= (radius > 0 ? steps : 0); ++step) {
      const Vec2 point = centers.at(corner) + radius * clockwise(turns + 0.25f * float(step) / float(steps));
      corners.push_back({point, view((point - box.min) / box.size()), state.grey ? tint.shaded(0.6f) : tint});
    }
    turns += 0.25f;
  }
  polygon(texture, corners);
}

void Painter::shape(const Shape& shape, const Box& exact, Color tint) {
  const Box box{snapped(exact.min), snapped(exact.max)};
  if (shorterSide(box) <= 0) return;
  const Gradient fill{shape.bottomColor.value_or(shape.color) * tint, shape.color * tint};
  const bool opaque = std::min(fill.bottom.a, fill.top.a) * state.alpha >= 1;
  const float radius = std::min(shape.radius, shorterSide(box) / 2), density = state.density;

  if (shape.shadow > 0) {
    const Color color = shape.shadowColor * Color{1, 1, 1, tint.a};
    // An opaque shape covers the middle of its shadow, unless the shadow is moved too far, so that
    // part need not be drawn.
    const bool middleIsHidden = opaque && glm::length(shape.shadowOffset) < std::max(radius, shape.shadow);
    slices(atlas.corner(radius * density, 0, shape.shadow * density), box.moved(shape.shadowOffset), {color, color},
           middleIsHidden);
  }
  if (radius <= 0) {
    // An opaque, square-cornered box over the whole screen hides all that was drawn before it, and
    // the scene too, so both can be dropped. This holds only if nothing cuts, clips or turns it.
    // Growing the box by half a pixel allows for rounding.
    const Box screen{{}, render::screenSize()}, covered = Box{state.space(box.min), state.space(box.max)}.inset(-0.5f);
    const bool whole = cuts.empty() && state.clip == everywhere && state.space.x.y == 0;
    if (opaque && whole && covered.contains(screen.min) && covered.contains(screen.max)) {
      list.clear();
      list.hidesScene = true;
    }
    quad(nullptr, box, {}, fill);
  } else if (fill.bottom.a > 0 || fill.top.a > 0) {
    // The fill ends under a solid outline, so that its colour does not show at the smoothed edge.
    const float tucked = shape.outlineColor.a >= 1 ? shape.outline / 2 : 0;
    // With a solid outline of 4 the fill is inset by 2, and a radius of 10 becomes 8, so both arcs
    // keep the same centre.
    slices(atlas.corner(std::max(radius - tucked, 0.0f) * density, 0, 0), box.inset(tucked), fill, false);
  }
  if (shape.outline > 0) {
    const Color color = shape.outlineColor * tint;
    slices(atlas.corner(radius * density, shape.outline * density, 0), box, {color, color}, true);
  }
}

/// Mirrors a corner four ways, and stretches its last row and column between them.
void Painter::slices(const Tile& corner, const Box& box, Gradient gradient, bool hollow) {
  if (!corner.page || shorterSide(box) <= 0) return;
  // Pixels on the screen to one pixel of the stamp.
  const float stretch = corner.pixels.size().x / (corner.uv.size().x * float(corner.page->width()));
  // From the middle of the stamp's first pixel, which is clear, to the middle of its last.
  const Box used = corner.pixels.inset(1.5f * stretch);
  const Vec2 outside = used.min / state.density;
  // Stopping at half the box keeps opposite corners from overlapping when the box is smaller than
  // two stamps.
  const Vec2 inside = glm::min(used.max / state.density, box.size() / 2.0f);
  const auto uvAt = [&](Vec2 depth) {
    return corner.uv.at((depth * state.density - corner.pixels.min) / corner.pixels.size());
  };
  // In a box 100 wide, with `outside` at 0 and `inside` at 12, the columns meet at 12 and 88. The
  // texture runs backwards in the last column, which mirrors the corner, and stands still in the
  // middle one, which stretches it.
  const Vec2 lines[] = {box.min + outside, box.min + inside, box.max - inside, box.max - outside};
  const Vec2 uvs[] = {uvAt(outside), uvAt(inside), uvAt(inside), uvAt(outside)};
  const auto colorAt = [&](float y) {
    return math::lerp(gradient.bottom, gradient.top, math::inverseLerp(box.min.y, box.max.y, y));
  };

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      if ((hollow && row == 1 && column == 1) || shorterSide(cell) <= 0) continue;
      quad(corner.page, cell, {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}},
           {colorAt(cell.min.y), colorAt(cell.max.y)});
    }
  }
}

void Painter::quad(const render::TexturePtr& texture, const Box& box, const Box& uv, Gradient gradient) {
  const Corner corners[] = {{box.min, uv.min, gradient.bottom},
                            {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, gradient.bottom},
                            {box.max, uv.max, gradient.top},
                            {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, gradient.top}};
  polygon(texture, corners);
}

void Painter::polygon(const render::TexturePtr& texture, std::span<const Corner> corners) {
  outline.assign(corners.begin(), corners.end());
  // Cuts are given in the painter's space, so they must come before the move to pixels, while the
  // clip below is in pixels and must come after it.
  for (const Cut& cut : cuts) cutOutline(cut);
  for (Corner& corner : outline) corner.position = state.space(corner.position);
  if (state.clip != everywhere) {
    // Cutting here, and not with the draw list's clip, keeps it all in one draw call.
    for (const Vec2& inward : {Vec2(1, 0), Vec2(0, 1)}) {
      // The lower corner keeps what lies right of and above it, the upper one what lies left of
      // and below it.
      cutOutline({state.clip.min, inward});
      cutOutline({state.clip.max, -inward});
    }
  }

  const auto vertex = [this](std::size_t index) {
    const Corner& corner = outline[index];
    const Color color = state.grey ? greyed(corner.color) : corner.color;
    return render::DrawList::Vertex{corner.position, corner.uv,
                                    render::Pixel::from(color.withAlpha(color.a * state.alpha))};
  };
  if (outline.size() == 4) return list.addQuad(texture, vertex(0), vertex(1), vertex(2), vertex(3));
  // A fan from the first corner is enough because the outline is convex and cutting keeps it so.
  // Six corners give four triangles; fewer than three, when all was cut away, give none.
  for (std::size_t i = 2; i < outline.size(); ++i) list.addTriangle(texture, vertex(0), vertex(i - 1), vertex(i));
}

// Walks the edges, keeps the corners on the normal's side and adds a new one wherever an edge
// crosses the line.
void Painter::cutOutline(const Cut& cut) {
  spare.clear();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Corner &from = outline[i], &to = outline[(i + 1) % outline.size()];
    const float fromSide = glm::dot(from.position - cut.point, cut.normal);
    const float toSide = glm::dot(to.position - cut.point, cut.normal);
    if (fromSide >= 0) spare.push_back(from);
    if ((fromSide >= 0) == (toSide >= 0)) continue;
    // Distances of 3 and -1 put the crossing at 0.75 of the edge. The two lie on different sides
    // here, so the divisor is not zero. Texture position and colour are taken at the same share,
    // so the picture is cut and not squeezed.
    const float t = fromSide / (fromSide - toSide);
    spare.push_back({math::lerp(from.position, to.position, t), math::lerp(from.uv, to.uv, t),
                     math::lerp(from.color, to.color, t)});
  }
  outline.swap(spare);
}

/// The nearest point on the pixel grid, unless the space is being turned or scaled.
Vec2 Painter::snapped(Vec2 point) const {
  const Space& space = state.space;
  const bool atRest =
      glm::length(space.x - Vec2(state.density, 0)) + glm::length(space.y - Vec2(0, state.density)) < 1e-4f;
  // With a density of 2 and an origin at 0.3, the coordinate 10.2 falls on pixel 20.7, which
  // rounds to 21 and goes back as 10.35.
  return atRest ? (glm::round(space(point)) - space.origin) / state.density : point;
}

}  // namespace brindlemoor::ui
