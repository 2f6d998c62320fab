#include "label_line.h"

#include <QString>

namespace editor {

int labelLineFlags(const QString& text)
{
    return int(Qt::AlignLeft | Qt::AlignVCenter) |
           (text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
}

} // namespace editor
