// SPDX-License-Identifier: GPL-2.0-or-later
// FontNameBox: a drop-down list of the font families installed for the screen, each named once
// by its family name alone and sorted without regard to case; no typing.
#pragma once

#include <QComboBox>

namespace kova::platform {

class FontNameBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontNameBox(QWidget* parent = nullptr);

    // The name shown; empty while no entry is chosen.
    QString fontName() const;
    // Shows name. When it differs from the name shown, the box selects the entry of that name
    // compared without regard to case (or shows no name if it has none) and signals a change.
    void setFontName(const QString& name);

    void showPopup() override;

signals:
    // A choice in the list, or setFontName with another name.
    void fontNameChanged();

private:
    void showMarks();

    bool settingName_ = false;
    bool marksShown_ = false;
};

// The families a FontNameBox lists: foundry marks ("C059 [urw]") dropped, each family once,
// sorted without regard to case.
QStringList screenFontFamilies();
// A family name as the box lists it: "C059 [urw]" is "C059".
QString familyWithoutFoundry(const QString& family);

} // namespace kova::platform
