/*
 * Keeps a day's index and keys for the calendar page to read at a claim, and shows them; index 0
 * reads as day 1.
 */
#include "ui/rewards/everydayItem.h"

#include "app/Language.h"

namespace UIQuorvex {

void UI_everydayItem::setItem(int indexday, int keynum) {
  _indexday = indexday;
  _keynum = keynum;
  const std::string day = std::to_string(indexday + 1);
  m_n116->setText(std::to_string(keynum));
  m_n118->setText(app::inLanguage("No." + day + "Day", "第" + day + "天"));
}

EXPORT_ITEM_CLASS(UI_everydayItem);

}  // namespace UIQuorvex
