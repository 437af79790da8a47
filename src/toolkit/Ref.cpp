/*
 * Deletes a counted object along with its last handle, so the object must come from `new`.
 */
#include "toolkit/Ref.h"

namespace toolkit {

void Counted::release() {
  if (--handles_ == 0) delete this;
}

}  // namespace toolkit
