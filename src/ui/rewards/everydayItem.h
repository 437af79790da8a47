#pragma once

#include "generated/UIQuorvex/everydayItem.h"

namespace UIQuorvex {

/// One day of the sign-in calendar.
class UI_everydayItem : public generated::everydayItem {
 public:
  /// The pages of `m_c2`.
  enum State { kNotYet = 0, kSigned = 1, kClaimable = 2 };

  void Init() {}
  void setItem(int indexday, int keynum);

  int _indexday = 0;
  int _keynum = 0;
};

}  // namespace UIQuorvex
