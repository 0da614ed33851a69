/*
 * Hands an image's sprite or a text's content to the painter, along with its box, colour and look.
 */
#include "platform/ui/image.h"
#include "platform/ui/painter.h"
#include "platform/ui/text.h"

namespace brindlemoor::ui {

void Image::paint(Painter& painter, const Box& box) const { painter.filledSprite(picture, box, color(), fill, filled); }

void Text::paint(Painter& painter, const Box& box) const { painter.text(content, box, style, color()); }

}  // namespace brindlemoor::ui
