// A key filter for boxes that take a number: only digits and the marks given
// pass; any other printable key is refused with a beep, keys that type
// nothing pass. `saring_angka` (ui/kontrol.h) is this filter with the minus
// sign, the thousands point and the decimal comma.
#pragma once

#include <QString>

class QLineEdit;

namespace ui {

void saring_tombol(QLineEdit* e, const QString& tanda);

}  // namespace ui
