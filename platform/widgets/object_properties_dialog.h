// SPDX-License-Identifier: GPL-2.0-or-later
// ObjectPropertiesDialog: "%s Properties" of one embedded object. A general page (type, size,
// source), a view page (content or icon, scale) and, for a link, a link page whose buttons act
// at once (update now, open the source, break the link).
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace kova::platform {

// What the dialog shows of the object.
struct ObjectPropertiesData {
    QString typeName;
    QString fileName;
    qint64 byteCount = -1; // -1: not known (a linked file that cannot be read)
    QString linkPath;      // empty: an embedded copy
    bool displayAsIcon = true;
    int scalePercent = 100;
};

// What the user confirmed on the view page.
struct ObjectViewChoice {
    bool displayAsIcon = true;
    int scalePercent = 100;
};

struct ObjectLinkActions {
    std::function<void()> updateNow;
    std::function<void()> openSource;
    // Turns the link into an embedded copy; the object's data afterwards, nullopt if it failed.
    std::function<std::optional<ObjectPropertiesData>()> breakLink;
};

class ObjectPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinScale = 1;
    static constexpr int kMaxScale = 1000;

    explicit ObjectPropertiesDialog(const ObjectPropertiesData& object, QWidget* parent = nullptr);

    void setLinkActions(ObjectLinkActions actions) { actions_ = std::move(actions); }
    ObjectViewChoice viewChoice() const;
    // Shows the object's data anew (after the link was broken).
    void showData(const ObjectPropertiesData& object);

private:
    QWidget* buildGeneralPage();
    QWidget* buildViewPage();
    QWidget* buildLinkPage();
    void breakLink();

    ObjectPropertiesData data_;
    ObjectLinkActions actions_;
    QTabWidget* pages_ = nullptr;
    QWidget* linkPage_ = nullptr;
    QLabel* type_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* size_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* linkSource_ = nullptr;
    QRadioButton* asContent_ = nullptr;
    QRadioButton* asIcon_ = nullptr;
    QSpinBox* scale_ = nullptr;
};

// "%s Properties" with the object's full type name.
QString objectPropertiesTitle(const QString& typeName);
// The size on the general page: "15 bytes", "1,5 kB (1536 bytes)"; "desconocido" below 0.
QString objectSizeText(qint64 bytes);

} // namespace kova::platform
