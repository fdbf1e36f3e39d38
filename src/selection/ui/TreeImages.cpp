#include "TreeImages.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidgetItem>

namespace {

// A 25 × 20 picture: a box for the system, a wide unit for the outdoor unit, a small unit for an
// indoor unit, a lamp in the verdict's colour for a room.
QPixmap drawImage(int image)
{
    QPixmap pixmap(25, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0, 0, 128));
    switch (image) {
    case 1:
        painter.setBrush(QColor(200, 220, 255));
        painter.drawRect(2, 2, 20, 15);
        painter.drawLine(2, 8, 22, 8);
        break;
    case 2:
        painter.setBrush(Qt::white);
        painter.drawRect(3, 6, 18, 8);
        painter.drawLine(5, 11, 19, 11);
        break;
    case 3:
        painter.setBrush(QColor(220, 220, 220));
        painter.drawRect(2, 3, 20, 14);
        painter.drawEllipse(QPoint(12, 10), 5, 5);
        break;
    default: {
        static const QHash<int, QColor> lamps{{8, QColor(200, 200, 200)}, {9, QColor(0, 200, 0)},
                                              {10, QColor(230, 0, 0)},    {11, QColor(240, 220, 0)},
                                              {12, QColor(52, 165, 239)}};
        painter.setBrush(lamps.value(image, Qt::white));
        painter.drawEllipse(QPoint(12, 10), 7, 7);
    }
    }
    return pixmap;
}

}  // namespace

void SetTreeImage(QTreeWidgetItem& node, int image)
{
    static QHash<int, QIcon> icons;
    if (!icons.contains(image))
        icons.insert(image, QIcon(drawImage(image)));
    node.setIcon(0, icons.value(image));
    node.setData(0, TreeImageRole, image);
}
