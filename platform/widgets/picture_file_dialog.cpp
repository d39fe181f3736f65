// SPDX-License-Identifier: GPL-2.0-or-later
// The picture dialog and its preview pane.
#include "platform/widgets/picture_file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kova::platform {

namespace {

constexpr int kPreviewSide = 160;

struct Filter {
    const char* description;
    const char* patterns; // as Qt reads them: separated by blanks
};

// The descriptions show ";"-separated patterns; Qt reads blank-separated ones, so each filter
// carries both and the dialog hides the second.
constexpr Filter kFilters[] = {
    {"All (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)",
     "*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf"},
    {"CompuServe GIF Image (*.gif)", "*.gif"},
    {"JPEG Image File (*.jpg)", "*.jpg"},
    {"JPEG Image File (*.jpeg)", "*.jpeg"},
    {"Bitmaps (*.bmp)", "*.bmp"},
    {"Icons (*.ico)", "*.ico"},
    {"Enhanced Metafiles (*.emf)", "*.emf"},
    {"Metafiles (*.wmf)", "*.wmf"},
};

} // namespace

QStringList pictureFileFilters() {
    QStringList filters;
    for (const Filter& filter : kFilters)
        filters << QStringLiteral("%1 (%2)").arg(QLatin1String(filter.description),
                                                 QLatin1String(filter.patterns));
    return filters;
}

PictureFileDialog::PictureFileDialog(QWidget* parent, Previewer preview)
    : QFileDialog(parent), previewer_(std::move(preview)) {
    setObjectName(QStringLiteral("OpenPictureDialog1"));
    setAccessibleName(QStringLiteral("Abrir imagen"));
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    // The desktop's native dialog has no room for a preview.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setNameFilters(pictureFileFilters());
    selectNameFilter(pictureFileFilters().first());

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("PicturePreview"));
    preview_->setAccessibleName(QStringLiteral("Vista previa"));
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(preview_, 0, grid->columnCount(), grid->rowCount(), 1);
    connect(this, &QFileDialog::currentChanged, this, &PictureFileDialog::showPreview);
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->setAccessibleName(QStringLiteral("Nombre de archivo"));
        // A typed name selects nothing in the list, so the list's signal would not follow it.
        connect(name, &QLineEdit::textEdited, this, [this](const QString& typed) {
            const QString trimmed = typed.trimmed();
            showPreview(trimmed.isEmpty() ? QString() : directory().absoluteFilePath(trimmed));
        });
    }
}

void PictureFileDialog::showPreview(const QString& fileName) {
    const QImage image =
        QFileInfo(fileName).isFile() && previewer_ ? previewer_(fileName) : QImage();
    if (image.isNull()) {
        preview_->clear();
        return;
    }
    const QSize fit = image.size().boundedTo(QSize(kPreviewSide - 4, kPreviewSide - 4));
    preview_->setPixmap(
        QPixmap::fromImage(image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace kova::platform
