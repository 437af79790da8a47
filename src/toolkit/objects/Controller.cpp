/*
 * Keeps the page within its range and has the owner show a real change.
 */
#include "toolkit/objects/Controller.h"

#include "toolkit/objects/Component.h"

namespace toolkit {

void Controller::setPage(int page) {
  if (page == page_ || page < 0 || page >= definition_.pageCount) return;
  page_ = page;
  if (owner_) owner_->showPage(*this);
}

}  // namespace toolkit
