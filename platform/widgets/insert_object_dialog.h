// SPDX-License-Identifier: GPL-2.0-or-later
// InsertObjectDialog: "Insertar objeto". A new object of one of the types offered, or an object
// made from a file as an embedded copy or as a link; shown as its content or as its icon.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kova::platform {

struct InsertObjectRequest {
    bool createNew = true;
    int typeIndex = -1; // into the type names the dialog was given
    QString filePath;
    bool link = false;
    bool displayAsIcon = false;
};

class InsertObjectDialog : public QDialog {
    Q_OBJECT
public:
    // newTypeNames: the types a new object can be made of, possibly none.
    explicit InsertObjectDialog(const QStringList& newTypeNames, QWidget* parent = nullptr);

    InsertObjectRequest request() const;
    // The chooser behind "Examinar..." (an open-file dialog by default); empty when cancelled.
    void setFileChooser(std::function<QString()> chooser) { chooser_ = std::move(chooser); }

private:
    void browse();
    void update();

    std::function<QString()> chooser_;
    QRadioButton* createNew_ = nullptr;
    QRadioButton* fromFile_ = nullptr;
    QListWidget* types_ = nullptr;
    QLabel* noTypes_ = nullptr;
    QLineEdit* file_ = nullptr;
    QPushButton* browse_ = nullptr;
    QCheckBox* link_ = nullptr;
    QCheckBox* asIcon_ = nullptr;
    QLabel* result_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace kova::platform
