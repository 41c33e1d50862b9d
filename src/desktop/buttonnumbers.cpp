/*
 * Splits the caption at its blanks and centres number i in a band that starts i * step_ twips
 * down: at 540, the third starts at 1080.
 */
#include "desktop/buttonnumbers.h"

#include <QPainter>

#include "desktop/window.h"

namespace wv {

void ButtonNumbers::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const QStringList numbers = text().split(' ', Qt::SkipEmptyParts);
  for (int i = 0; i < numbers.size(); ++i)
    p.drawText(QRect(0, Px(i * step_), width(), Px(height_)), Qt::AlignCenter, numbers[i]);
}

}  // namespace wv
