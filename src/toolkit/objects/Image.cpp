/*
 * Draws one named picture over the object's box, and skips a box without area. The definition, a
 * look or a caller sets the name, and only a different one asks for a redraw.
 */
#include "toolkit/objects/Image.h"

namespace toolkit {

void Image::configure(const ObjectDef& definition) {
  Object::configure(definition);
  if (!definition.pictures.empty()) picture_ = definition.pictures.front();
}

void Image::setPicture(const std::string& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  invalidate();
}

void Image::setLook(const Look& look) {
  Object::setLook(look);
  if (look.picture) setPicture(*look.picture);
}

void Image::drawContent(Canvas& canvas) {
  if (!picture_.empty() && size().x > 0 && size().y > 0) canvas.drawPicture(picture_, box());
}

}  // namespace toolkit
