// FontColourDialog: Qt's font dialog (family, style, size, underline, strike-out) with a colour
// choice added, because Qt's has none: "Automático" or one of the 16 named text colours.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include <optional>

class QComboBox;
class QFontDialog;

namespace kova::platform {

struct FontChoice {
    QFont font;
    std::optional<QColor> colour; // nullopt: the automatic colour (no colour picked)
};

class FontColourDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColourDialog(const FontChoice& initial, QWidget* parent = nullptr);

    // The font and colour shown now; the family without a foundry mark.
    FontChoice choice() const;

    QFontDialog* fontPart() const { return fontPart_; }
    QComboBox* colourBox() const { return colourBox_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showColourInSample();

    QFontDialog* fontPart_;
    QComboBox* colourBox_;
    // A name the desktop has no family of ("Arial") is shown as the family that stands in for
    // it ("Liberation Sans"); chosen unchanged, it stays the name asked for.
    QString requestedFamily_;
    QString standInFamily_;
};

} // namespace kova::platform
