// SPDX-License-Identifier: GPL-2.0-or-later
// The object-properties dialog: its three pages.
#include "platform/widgets/object_properties_dialog.h"

#include "platform/widgets/named_widget.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kova::platform {

namespace {

// Builds a dialog of tab pages from one ObjectPropertiesData and reads back how the object is to
// be displayed. The constructor creates the widgets of all three pages and then calls showData(),
// which fills them, so the pages have to exist before it runs. The link buttons call the handlers
// in actions_, which setLinkActions() supplies after construction. Breaking a link sends the
// returned data through showData() again, which drops the link tab. OK and Cancel only close the
// dialog; the caller asks viewChoice() for the result.
QLabel* value(QWidget* parent, const char* name, const QString& accessible) {
    auto* label = named(new QLabel(parent), name, accessible);
    // Selectable text lets the user copy a name or path, and wrapping lets a long one take more
    // lines instead of widening the dialog.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    return label;
}

} // namespace

// For example, 999 gives "999 bytes" and 2500000 gives "2,5 MB (2500000 bytes)".
QString objectSizeText(qint64 bytes) {
    // A negative count, such as the default -1, has no size to format.
    if (bytes < 0)
        return QStringLiteral("desconocido");
    QLocale spanish(QLocale::Spanish, QLocale::Spain);
    // Qt groups Spanish thousands oddly ("2500.000"); the exact count reads best ungrouped.
    spanish.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString exact = bytes == 1 ? QStringLiteral("1 byte")
                                     : QStringLiteral("%1 bytes").arg(spanish.toString(bytes));
    // Below a kilobyte the rounded size would say the same again.
    if (bytes < 1000)
        return exact;
    // The SI format counts in steps of 1000, which is why the cut-off above is 1000 and not 1024.
    return QStringLiteral("%1 (%2)").arg(
        spanish.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat), exact);
}

QString objectPropertiesTitle(const QString& typeName) {
    return QStringLiteral("%1 Properties").arg(typeName);
}

ObjectPropertiesDialog::ObjectPropertiesDialog(const ObjectPropertiesData& object, QWidget* parent)
    : QDialog(parent), data_(object) {
    setObjectName(QStringLiteral("ObjectPropertiesDialog"));
    setWindowTitle(objectPropertiesTitle(object.typeName));
    // Reads the title back, so the window title has to be set first.
    setAccessibleName(windowTitle());

    pages_ = named(new QTabWidget(this), "ObjectPropertiesPages",
                   QStringLiteral("Páginas de propiedades"));
    pages_->addTab(buildGeneralPage(), QStringLiteral("General"));
    pages_->addTab(buildViewPage(), QStringLiteral("Ver"));
    // Built for an embedded object too, because showData() writes to linkSource_ whether or not
    // the tab is shown.
    linkPage_ = buildLinkPage();
    if (!object.linkPath.isEmpty())
        pages_->addTab(linkPage_, QStringLiteral("Vínculo"));
    else
        linkPage_->hide();

    auto* buttons = new QDialogButtonBox(this);
    // The roles decide which signal the box emits and where the platform's button order places
    // each button.
    named(buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole),
          "ObjectPropertiesOk", QStringLiteral("Aceptar"));
    named(buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole),
          "ObjectPropertiesCancel", QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    // Until this call the labels are empty, neither radio button is checked and the scale stands
    // at its minimum.
    showData(object);
}

// The page is made without a parent; addTab() hands it to the tab widget, which owns it from then
// on.
QWidget* ObjectPropertiesDialog::buildGeneralPage() {
    auto* page = named(new QWidget, "GeneralPage", QStringLiteral("General"));
    auto* form = new QFormLayout(page);
    type_ = value(page, "ObjectTypeName", QStringLiteral("Tipo"));
    name_ = value(page, "ObjectFileNameShown", QStringLiteral("Nombre"));
    size_ = value(page, "ObjectSize", QStringLiteral("Tamaño"));
    source_ = value(page, "ObjectSource", QStringLiteral("Origen"));
    form->addRow(QStringLiteral("Tipo:"), type_);
    form->addRow(QStringLiteral("Nombre:"), name_);
    form->addRow(QStringLiteral("Tamaño:"), size_);
    form->addRow(QStringLiteral("Origen:"), source_);
    return page;
}

QWidget* ObjectPropertiesDialog::buildViewPage() {
    auto* page = named(new QWidget, "ViewPage", QStringLiteral("Ver"));
    // Both radio buttons have the page as parent, and Qt treats such siblings as one exclusive
    // group: checking one unchecks the other.
    asContent_ = named(new QRadioButton(QStringLiteral("Mostrar el &contenido"), page),
                       "ShowContent", QStringLiteral("Mostrar el contenido"));
    asIcon_ = named(new QRadioButton(QStringLiteral("Mostrar como &icono"), page), "ShowAsIcon",
                    QStringLiteral("Mostrar como icono"));
    scale_ = named(new QSpinBox(page), "ObjectScale", QStringLiteral("Escala"));
    // The spin box clamps what setValue() gets, so a stored scale of 1500 shows as 1000 and 0 as
    // 1.
    scale_->setRange(kMinScale, kMaxScale);
    scale_->setSuffix(QStringLiteral(" %"));
    auto* scaleLabel = new QLabel(QStringLiteral("&Escala:"), page);
    // A label cannot be edited itself; its mnemonic moves the focus to the buddy.
    scaleLabel->setBuddy(scale_);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(scaleLabel);
    scaleRow->addWidget(scale_);
    scaleRow->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(asContent_);
    layout->addWidget(asIcon_);
    layout->addLayout(scaleRow);
    layout->addStretch(1);
    return page;
}

QWidget* ObjectPropertiesDialog::buildLinkPage() {
    auto* page = named(new QWidget, "LinkPage", QStringLiteral("Vínculo"));
    linkSource_ = value(page, "LinkSource", QStringLiteral("Origen del vínculo"));
    auto* update = named(new QPushButton(QStringLiteral("&Actualizar ahora"), page),
                         "UpdateLinkNow", QStringLiteral("Actualizar ahora"));
    auto* open = named(new QPushButton(QStringLiteral("Abrir &origen"), page), "OpenLinkSource",
                       QStringLiteral("Abrir origen"));
    auto* cut = named(new QPushButton(QStringLiteral("&Romper vínculo"), page), "BreakLink",
                      QStringLiteral("Romper vínculo"));
    // A push button inside a dialog is auto-default unless told otherwise, and Enter could then
    // press one of these, which act at once. Enter is left to the button box.
    for (QPushButton* button : {update, open, cut})
        button->setAutoDefault(false);
    // The handler is looked up at the click, not at connection, so it may be set after the
    // constructor. An empty std::function would throw when called, hence the test.
    connect(update, &QPushButton::clicked, this, [this] {
        if (actions_.updateNow)
            actions_.updateNow();
    });
    connect(open, &QPushButton::clicked, this, [this] {
        if (actions_.openSource)
            actions_.openSource();
    });
    connect(cut, &QPushButton::clicked, this, &ObjectPropertiesDialog::breakLink);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Origen:"), linkSource_);
    auto* row = new QHBoxLayout;
    row->addWidget(update);
    row->addWidget(open);
    row->addWidget(cut);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

// Takes effect at once, and closing the dialog with Cancel does not call anything to restore the
// link.
void ObjectPropertiesDialog::breakLink() {
    if (!actions_.breakLink)
        return;
    // On nullopt the dialog stays as it was, link tab included.
    const std::optional<ObjectPropertiesData> after = actions_.breakLink();
    if (!after)
        return;
    // The view page keeps what the user has chosen there so far.
    const ObjectViewChoice chosen = viewChoice();
    // Overwrites the view page with the object's stored values, so the choice has to be read
    // before and put back after. If the user had set 150 and the object says 100, the box goes to
    // 100 here and returns to 150 below.
    showData(*after);
    asIcon_->setChecked(chosen.displayAsIcon);
    asContent_->setChecked(!chosen.displayAsIcon);
    scale_->setValue(chosen.scalePercent);
}

void ObjectPropertiesDialog::showData(const ObjectPropertiesData& object) {
    data_ = object;
    type_->setText(object.typeName);
    name_->setText(object.fileName);
    size_->setText(objectSizeText(object.byteCount));
    source_->setText(object.linkPath.isEmpty()
                         ? QStringLiteral("Copia incrustada en el documento")
                         : QStringLiteral("Vínculo con %1").arg(object.linkPath));
    linkSource_->setText(object.linkPath);
    // Qt ignores unchecking the checked button of an exclusive group, so the call that passes true
    // does the switching. Going from icon to content, the first line changes nothing and the
    // second checks asContent_, which clears asIcon_.
    asIcon_->setChecked(object.displayAsIcon);
    asContent_->setChecked(!object.displayAsIcon);
    scale_->setValue(object.scalePercent);
    // indexOf() gives -1 when the page is not a tab, so this does nothing for an object that was
    // embedded from the start or whose tab is already gone.
    if (object.linkPath.isEmpty() && pages_->indexOf(linkPage_) >= 0) {
        // removeTab() does not delete the page, so linkSource_ stays valid for a later showData().
        pages_->removeTab(pages_->indexOf(linkPage_));
        linkPage_->hide();
    }
}

// Reads the widgets as they stand, confirmed or not, so the caller has to check the dialog's
// result first. One radio button is enough, as the two exclude each other.
ObjectViewChoice ObjectPropertiesDialog::viewChoice() const {
    return {asIcon_->isChecked(), scale_->value()};
}

} // namespace kova::platform
