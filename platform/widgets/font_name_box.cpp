// SPDX-License-Identifier: GPL-2.0-or-later
// The font-name box: family names without foundry marks, each once, with a mark for fonts that
// scale to any size (TrueType, OpenType, Type 1).
#include "platform/widgets/font_name_box.h"

#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace kova::platform {

namespace {

QIcon scalableMark() {
    QPixmap mark(16, 16);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(mark.rect(), Qt::AlignCenter, QStringLiteral("T"));
    return QIcon(mark);
}

} // namespace

// Qt names a family that several foundries provide "Family [foundry]", once per foundry.
QString familyWithoutFoundry(const QString& family) {
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return QString(family).remove(foundry);
}

QStringList screenFontFamilies() {
    QStringList families;
    QSet<QString> seen;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        const QString name = familyWithoutFoundry(family);
        if (!name.isEmpty() && !seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            families.append(name);
        }
    }
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return families;
}

FontNameBox::FontNameBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    for (const QString& family : screenFontFamilies()) {
        addItem(family);
        if (QFontDatabase::isSmoothlyScalable(family))
            setItemData(count() - 1, QStringLiteral("Fuente escalable"), Qt::ToolTipRole);
    }
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        showMarks();
        if (!settingName_)
            emit fontNameChanged();
    });
}

void FontNameBox::showPopup() {
    showMarks();
    QComboBox::showPopup();
}

// The marks are drawn when the box first shows an entry: drawing one loads a font of its own,
// a twentieth of the work of the program's start, while the list was closed.
void FontNameBox::showMarks() {
    if (marksShown_)
        return;
    marksShown_ = true;
    const QIcon scalable = scalableMark();
    for (int i = 0; i < count(); ++i)
        if (itemData(i, Qt::ToolTipRole).isValid())
            setItemIcon(i, scalable);
}

QString FontNameBox::fontName() const {
    return currentIndex() < 0 ? QString() : currentText();
}

void FontNameBox::setFontName(const QString& name) {
    if (name == fontName())
        return;
    settingName_ = true;
    setCurrentIndex(findText(name, Qt::MatchFixedString)); // MatchFixedString: any case
    settingName_ = false;
    emit fontNameChanged();
}

} // namespace kova::platform
