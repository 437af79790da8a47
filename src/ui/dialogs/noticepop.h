#pragma once

#include <string>

#include "generated/UIQuorvex/noticepop.h"

namespace UIQuorvex {

/// A line of text above everything, which goes away by itself.
class UI_noticepop : public generated::noticepop {
 public:
  void showContent(const std::string& content);
};

inline void showNotice(const std::string& content) {
  UI_noticepop::CreateInstance()->showContent(content);
}

}  // namespace UIQuorvex
