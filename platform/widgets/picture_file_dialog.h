// SPDX-License-Identifier: GPL-2.0-or-later
// The picture dialog: the desktop's open dialog (Qt's own, so it can hold the preview) with a
// preview pane of the chosen picture and the picture filters.
#pragma once

#include <QFileDialog>
#include <QImage>

#include <functional>

class QLabel;

namespace kova::platform {

// The filters as the user reads them, the first chosen at start.
QStringList pictureFileFilters();

class PictureFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // `preview` decodes a file for the pane (a null image when it cannot).
    using Previewer = std::function<QImage(const QString& fileName)>;
    PictureFileDialog(QWidget* parent, Previewer preview);

    QLabel* previewPane() const { return preview_; }

private:
    void showPreview(const QString& fileName);

    Previewer previewer_;
    QLabel* preview_;
};

} // namespace kova::platform
